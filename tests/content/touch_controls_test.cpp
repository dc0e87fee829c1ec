/*
 * Checks the on-screen controls in a running battle and in the tutorial: which layout they take,
 * which names they show, and that they cover neither each other's names nor what a lesson points
 * at. Scripts or posted events supply the input, and the helpers then measure what the canvases
 * show, in screen coordinates. Those measurements rest on the controls pointer, which has to be
 * looked up again after each scene load.
 */
#include "battle/tutorial/lessons.h"
#include "battle/tutorial/tutorial_game_logic.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_query.h"
#include "support/battle_test.h"

#include <set>

namespace scrimo {
namespace {

using testing::Contains;
using testing::Not;

class TouchControls : public BattleTest {
protected:
    TouchControls() {
        PerWorld<Audio>().eventSoundPlayed.Bind([this](std::string_view sound) { heard.emplace(sound); });
    }

    /// Runs until the first player's buttons have appeared.
    void BeginDuel() {
        driver.Run("scene DeathMatchDuo");
        // Looked up on every call, because loading the scene makes new objects and an earlier
        // pointer would no longer be valid.
        controls = FindObject("Touch Controls");
        // A failed assertion leaves only this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(world.RunUntil([this] { return controls->IsActive(); }, 5));
    }

    // One button stands for the whole layout: the heavy blow's lies lower than 100 in the strip
    // and higher in the touch layout.
    static bool IsInStrip() { return FindObject("Heavy")->Require<UiRect>().Offset().y < 100; }

    /// The texts on the buttons and below them that can be seen, with where their letters are on the screen.
    std::vector<std::pair<std::string, Area>> NamesSeen() const {
        std::vector<std::pair<std::string, Area>> names;
        for (const ShownElement& element : world.Get<Canvases>().Shown()) {
            const std::string text = VisibleText(element);
            if (text.empty() || !IsBelowControls(element.Object())) {
                continue;
            }
            auto& label = element.Object().Require<Label>();
            const Vec2 topLeft = label.TopLeft();
            // The size of the laid-out letters, not of the element, so empty margins that overlap
            // do no harm. Y points up: a top left of (10, 50) and a size of (30, 12) give the box
            // from (10, 38) to (40, 50).
            const Vec2 size = label.Layout().size;
            names.emplace_back(text,
                               element.mapping.ToScreen(Area{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}));
        }
        return names;
    }

    /// Steps through a change frame by frame, and fails at every frame in which two names overlap.
    void ExpectApartUntilSettled(std::string_view change) {
        constexpr int framesOfChange = 30;
        for (int frame = 0; frame < framesOfChange; ++frame) {
            // Measured before the step, so the first look shows the layout before the change has
            // moved anything, and the last step is followed by the caller's own checks.
            const auto names = NamesSeen();
            for (auto first = names.begin(); first != names.end(); ++first) {
                // Starts after the first name, so each pair is compared once and no name with
                // itself.
                for (auto second = std::next(first); second != names.end(); ++second) {
                    EXPECT_TRUE(first->second.Overlap(second->second).IsEmpty())
                        << change << ", frame " << frame << ": '" << first->first << "' and '" << second->first << "'";
                }
            }
            world.Step();
        }
    }

    bool IsBelowControls(const SceneObject& object) const {
        // Begins with the object itself, so the controls count as below themselves. While controls
        // is null, nothing does.
        for (const SceneObject* above = &object; above; above = above->Parent()) {
            if (above == controls) {
                return true;
            }
        }
        return false;
    }

    /// The part of the screen that a box of the world takes up.
    static Area OnScreen(Vec3 from, Vec3 to) {
        // Starts inside out, so that the first corner sets both ends.
        Area area{Vec2(infinity), Vec2(-infinity)};
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the sides: corner 5 takes x and z from the far
            // end and y from the near one.
            const Vec3 point{corner & 1 ? to.x : from.x, corner & 2 ? to.y : from.y, corner & 4 ? to.z : from.z};
            // The point is bent first, as the world is drawn bent, and a straight projection would
            // miss where the thing appears.
            const Vec2 pixel(Camera::Main()->WorldToScreen(BendPoint(point)));
            area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
        }
        return area;
    }

    /// What the current lesson asks the player to walk onto or to watch: the lights that are still lit, and the
    /// practice dummy.
    static std::vector<std::pair<std::string, Area>> LessonTargets(TutorialControlBase& lesson) {
        std::vector<std::pair<std::string, Area>> targets;
        if (auto* moving = dynamic_cast<TutorialControlMove*>(&lesson)) {
            // The ring on the floor and the glow above it.
            constexpr Vec3 ring{0.85f, 0, 0.85f};
            constexpr float glowHeight = 2;
            for (const BoxCollider* light : moving->listMoveTrigger) {
                // A light that has been reached is disabled and no longer has to be seen.
                if (light->IsEnabled()) {
                    const Vec3 foot = light->Position();
                    // A light at (2, 0, 1) gives the box from (1.15, 0, 0.15) to (2.85, 2, 1.85).
                    targets.emplace_back(fmt::format("the light at z {}", foot.z),
                                         OnScreen(foot - ring, foot + ring + Vec3(0, glowHeight, 0)));
                }
            }
        } else if (auto* withDummy = dynamic_cast<DummyLesson*>(&lesson); withDummy && withDummy->targetPlayer) {
            const Vec3 foot = withDummy->targetPlayer->Position();
            constexpr Vec3 halfFigure{0.6f, 0, 0.4f};
            constexpr float figureHeight = 1.9f;
            targets.emplace_back(withDummy->targetPlayer->Object().name,
                                 OnScreen(foot - halfFigure, foot + halfFigure + Vec3(0, figureHeight, 0)));
        }
        // Empty for the other kinds of lesson and for a dummy lesson without its dummy, in which
        // case ExpectTargetsClear has nothing to check.
        return targets;
    }

    /// Fails for every target of the lesson that a touch control or its name covers.
    void ExpectTargetsClear(TutorialControlBase& lesson, std::string_view when) {
        for (const auto& [target, area] : LessonTargets(lesson)) {
            for (const ShownElement& element : world.Get<Canvases>().Shown()) {
                // Counts only graphics in view that are nested deeper than the controls' direct
                // children; those children are left out.
                if (element.IsInView() && element.Object().Get<Graphic>() && IsBelowControls(element.Object()) &&
                    element.Object().Parent() != controls) {
                    EXPECT_TRUE(area.Overlap(element.OnScreen()).IsEmpty())
                        << lesson.Object().name << ", " << when << ": " << target << " lies under "
                        << element.Object().Path();
                }
            }
        }
    }

    // Set by BeginDuel or by the lesson test itself, and needed before any names or targets are
    // measured.
    SceneObject* controls = nullptr;
    std::set<std::string> heard;
};

TEST_F(TouchControls, BeginAsAKeyStripUnlessThereIsATouchScreenAndFollowWhatWasUsedLast) {
    for (const bool hasTouchScreen : {true, false}) {
        SCOPED_TRACE(hasTouchScreen ? "with a touch screen" : "without one");
        // Set before the scene is loaded, since the layout that the controls begin with depends on
        // it.
        world.Get<Input>().SetTouchScreen(hasTouchScreen);
        ASSERT_NO_FATAL_FAILURE(BeginDuel());
        EXPECT_EQ(IsInStrip(), !hasTouchScreen);
        driver.Run("wait 1.5");
        // Asked again after a pause without input: the layout must not change by itself.
        EXPECT_EQ(IsInStrip(), !hasTouchScreen);
        EXPECT_EQ(NamesSeen().empty(), hasTouchScreen) << "a touch screen names no key before anything is used";

        heard.clear();
        // The tap must bring the touch layout and the key after it the strip, whichever of them
        // the controls began with.
        driver.Run("tap Heavy\nwait 1");
        EXPECT_THAT(heard, Contains("sfx_swingHeavy"));
        EXPECT_FALSE(IsInStrip());
        driver.Run("key W\nwait 1");
        EXPECT_TRUE(IsInStrip());
    }
}

TEST_F(TouchControls, NameTheKeysOrTheGamepadsButtonsAfterWhicheverWasUsedLastAndNoneAfterATouch) {
    const auto namesSeen = [this] {
        // A multiset, so that a name shown on two buttons by mistake is noticed.
        std::multiset<std::string> names;
        for (const auto& [name, area] : NamesSeen()) {
            names.insert(name);
        }
        return names;
    };
    const std::multiset<std::string> keys{"E", "Shift", "Space", "J", "K", "L", "U", "I", "F1: controls"};
    const std::multiset<std::string> gamepad{"LT", "RT", "A", "X", "Y", "RB", "B", "LB", "Back: controls"};
    driver.Run("pad 1 attach");
    ASSERT_NO_FATAL_FAILURE(BeginDuel());
    driver.Run("wait 1.5");
    EXPECT_EQ(namesSeen(), keys);
    // Each use follows one of another kind, so each has to change the names. Moving a stick counts
    // as use of the gamepad just as a button does.
    for (const auto& [use, names] : {std::pair{"pad 1 press x", gamepad},
                                     {"key W", keys},
                                     {"pad 1 axis leftx 1\nwait 0.2\npad 1 axis leftx 0", gamepad},
                                     {"tap Heavy", {}},
                                     {"pad 1 press a", gamepad},
                                     {"tap Light", {}}}) {
        driver.Run(fmt::format("{}\nwait 1", use));
        EXPECT_EQ(namesSeen(), names) << use;
    }

    // The gamepad's back button shows the controls, in place of the question whether to give up.
    driver.Run("pad 1 press back\nuntil text \"Heavy blow\" 0.1\npad 1 press y\nwait 0.1");
    // The script waited for this text to appear, so its absence now shows that the second button
    // closed the page.
    EXPECT_THAT(VisibleTexts(), Not(Contains("Heavy blow")));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Give up?")));
}

TEST_F(TouchControls, NoTwoNamesOverlapAtAnyFrameOfEitherChange) {
    for (const Screen screen : {Screen{1280, 720}, Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", screen.width, screen.height));
        world.Get<Screen>() = screen;
        ASSERT_NO_FATAL_FAILURE(BeginDuel());
        driver.Run("wait 1.5");
        const std::size_t allNames = NamesSeen().size();
        ASSERT_EQ(allNames, 9) << "the names of the eight buttons' keys, and the hint at the help";

        // Posted straight to the input, so no frame passes before ExpectApartUntilSettled takes
        // its first look.
        world.Get<Input>().Post(PointerEvent{.id = 1, .phase = PointerPhase::Down, .position = screen.Size() / 2.0f});
        world.Get<Input>().Post(PointerEvent{.id = 1, .phase = PointerPhase::Up, .position = screen.Size() / 2.0f});
        ExpectApartUntilSettled("to the touch layout");
        EXPECT_FALSE(IsInStrip());
        EXPECT_THAT(NamesSeen(), testing::IsEmpty()) << "after a touch no key is named";

        world.Get<Input>().Post(KeyEvent{"W", true});
        world.Get<Input>().Post(KeyEvent{"W", false});
        ExpectApartUntilSettled("to the key strip");
        EXPECT_TRUE(IsInStrip());
        // Coming back to the strip must restore as many names as there were before the touch.
        EXPECT_EQ(NamesSeen().size(), allNames);
    }
}

TEST_F(TouchControls, WhatEveryLessonAsksForLiesClearOfThemAtEveryShape) {
    // A wide, a nearly square and a very wide screen, since the shape decides how close the
    // controls come to the middle of the view.
    for (const Screen screen : {Screen{1280, 720}, Screen{1024, 768}, Screen{2520, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", screen.width, screen.height));
        world.Get<Screen>() = screen;
        world.Get<Input>().SetTouchScreen(true);
        driver.Run("scene Tutorial");
        controls = FindObject("Touch Controls");
        ASSERT_TRUE(world.RunUntil([this] { return controls->IsActive(); }, 5));
        const TutorialGameLogic& logic = *FindFirst<TutorialGameLogic>();
        for (TutorialControlBase* lesson : logic.listTutorial) {
            // Gives the lesson time to set itself up before its targets are measured.
            driver.Run("wait 2.5");
            ExpectTargetsClear(*lesson, "at its start");
            if (auto* moving = dynamic_cast<TutorialControlMove*>(lesson)) {
                for (const BoxCollider* light : moving->listMoveTrigger) {
                    // Puts the player on each light in turn. The targets are worked out afresh
                    // after every move, because lights go out.
                    driver.Run(fmt::format("place 0 {} {}\nwait 1.5", light->Position().x, light->Position().z));
                    ExpectTargetsClear(*lesson, fmt::format("once the player stands at z {}", light->Position().z));
                }
            }
            // Repeated each second, so that a dummy who moves about is checked in several places.
            for (int second = 1; second <= 6; ++second) {
                driver.Run("wait 1");
                ExpectTargetsClear(*lesson, fmt::format("after {} s more", second));
            }
            // Moves on by one lesson per turn, which keeps the scene in step with the loop. The
            // tap comes after the key, so the controls are in their touch layout again when the
            // next lesson is measured.
            driver.Run("key q\nwait 0.5\ntap \"Next Lesson\"");
        }
    }
}

} // namespace
} // namespace scrimo
