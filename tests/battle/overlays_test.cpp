/*
 * Opens the controls' help and the leave question over running battles and checks three things:
 * nothing is drawn over them, the press that opens or closes them has no other effect, and the
 * battle stands still beneath them. Scripts given to the driver load scenes, press keys and pad
 * buttons and wait, while the tests read the labels on screen, the sounds collected by the fixture
 * and a textual snapshot of the scene. Sounds pile up until a test clears them, so a check for
 * silence needs the clearing to come before the press.
 */
#include "core/records/admissions.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/time/clocks.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_query.h"
#include "fighters/mana_controller.h"
#include "support/battle_test.h"

#include <set>

namespace scrimo {
namespace {

using testing::Contains;
using testing::Not;

// The shapes run from 4:3 over 16:9 to 2520 by 1080, which is 2.33 to 1, so panels are tried on
// narrow and on very wide screens.
constexpr Screen sizes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

/// The controls' help and the question whether to leave, over battles of every mode.
class Overlays : public BattleTest {
protected:
    // Sound names are gathered from the start for HasSwung. The stored match and ticket let the
    // Pvp scene be opened directly, without passing through the intro.
    Overlays() {
        PerWorld<Audio>().eventSoundPlayed.Bind([this](std::string_view sound) { heard.emplace(sound); });
        prefs::SetRecord(
            GlobalPrefKey::PVPModel,
            PVPModel{.leagueName = "STANDARD",
                     .pvpTeam1 = {.leagueName = "STANDARD", .listCharacter = {Slot("Player1", "Korvu", 0)}},
                     .pvpTeam2 = {.leagueName = "STANDARD", .listCharacter = {Slot("AI", "Vosk", 1)}}});
        prefs::SetRecord(GlobalPrefKey::StrPVPAdmission, PVPAdmission{.difficultTier = 1});
    }

    /// Fails for every element outside the overlay that is drawn later than its panel and overlaps it.
    void ExpectNothingOver(const std::string& overlay, std::string_view when) {
        // The check rests on the order of this list: whatever stands after the panel is taken to
        // be drawn later.
        const auto shown = world.Get<Canvases>().Shown();
        const auto panel = std::ranges::find_if(shown, [&](const ShownElement& element) {
            return element.Object().name == "Panel" && element.Object().Parent()->name == overlay;
        });
        // A fatal failure leaves only this helper; the calling test carries on with its next case.
        ASSERT_NE(panel, shown.end()) << overlay << " is not shown, " << when;
        const SceneObject& root = *panel->Object().Parent();
        for (auto later = std::next(panel); later != shown.end(); ++later) {
            // The root is the panel's parent, so the overlay's own texts and buttons may lie on
            // the panel. Elements out of view or without a graphic cover nothing and are passed
            // over.
            if (later->IsInView() && later->Object().Get<Graphic>() && !later->Object().IsWithin(root)) {
                EXPECT_TRUE(later->OnScreen().Overlap(panel->OnScreen()).IsEmpty())
                    << when << ": " << later->Object().Path() << " is drawn over " << overlay;
            }
        }
    }

    /// Everything of the battle that moves, counts or keeps time: where each object is, and the health, mana,
    /// animation and clock of whatever has them, with every label shown.
    static std::vector<std::string> Standing() {
        // Labels come first because a countdown or score may change on screen while no object
        // moves.
        std::vector<std::string> lines = VisibleTexts();
        // The callback returns false on every path, so the search never ends at a match and serves
        // as a walk through the scene.
        TheWorld().scenes.Search(false, [&lines](const SceneObject& object) {
            if (!object.IsHeld()) {
                return false;
            }
            const Vec3 at = object.Position();
            const Quat turn = object.Rotation();
            // This reference points into the growing vector and holds only until the next line is
            // added. Each call adds one line and then extends it, so it stays valid for as long as
            // it is used.
            std::string& line =
                lines.emplace_back(fmt::format("{} at {:.5f} {:.5f} {:.5f} turned {:.5f} {:.5f} {:.5f}", object.Path(),
                                               at.x, at.y, at.z, turn.x, turn.y, turn.z));
            if (const auto* body = object.Get<HitAbleObject>()) {
                line += fmt::format(" health {}", body->m_CurrentHealth);
            }
            if (const auto* mana = object.Get<ManaController>()) {
                line += fmt::format(" mana {}", mana->curMp);
            }
            // A stopped animator adds nothing, so an animator that stops or starts between two
            // snapshots changes the text as well.
            if (const auto* animator = object.Get<Animator>(); animator != nullptr && animator->IsRunning()) {
                line += fmt::format(" {} {}", animator->CurrentStateName(), animator->CurrentState().normalizedTime);
            }
            if (const auto* clock = object.Get<LocalClock>()) {
                line += fmt::format(" clock {}", clock->Time());
            }
            return false;
        });
        return lines;
    }

    static std::vector<Vec3> FighterPlaces() {
        std::vector<Vec3> places;
        for (const PlayerControl* fighter : PlayerControl::listAllPlayer()) {
            places.push_back(fighter->Position());
        }
        return places;
    }

    // Any sound whose name begins this way counts, whichever fighter made it, and it keeps
    // counting until heard is cleared.
    bool HasSwung() const {
        return std::ranges::any_of(heard, [](const std::string& sound) { return sound.starts_with("sfx_swing"); });
    }

    std::set<std::string> heard;
};

TEST_F(Overlays, NothingOfABattleIsDrawnOverTheHelpOrTheQuestion) {
    // setUp is pasted into the driver's script as lines of its own, so one entry may hold several
    // commands. The last case ends a lesson first, to have the "Next lesson" button on screen too.
    struct Case {
        const char* scene;
        const char* setUp; ///< What brings the part of the battle to be looked at.
        const char* question;
    };
    const Case cases[] = {
        {"Arcade", "wait 0.5", "Give up?"},
        {"DeathMatch", "wait 0.1", "Give up?"},
        {"DeathMatchDuo", "wait 0.1", "Give up?"},
        {"Pvp", "wait 0.1", "Give up?"},
        {"Tutorial", "until text Moving 5\nwait 1", "Skip the lessons?"},
        {"Tutorial", "until text Moving 5\nwait 1\nkey Q\nuntil text \"Next lesson\" 2", "Skip the lessons?"}};
    for (const Screen screen : sizes) {
        // The size is set before the scene loads, so the whole layout is built for it. Three sizes
        // and six cases make 18 loads, each checked under both overlays.
        world.Get<Screen>() = screen;
        for (const auto& [scene, setUp, question] : cases) {
            const std::string when = fmt::format("{} at {}x{} after '{}'", scene, screen.width, screen.height, setUp);
            driver.Run(fmt::format("scene {}\n{}\nkey F1\nwait 0.3", scene, setUp));
            ExpectNothingOver("Help", when);
            // The help has to be closed first, since Escape pressed over it would close it and ask
            // nothing.
            driver.Run(fmt::format("key F1\nwait 0.3\nkey Escape\nuntil text \"{}\" 1\nwait 0.3", question));
            ExpectNothingOver("Question", when);
        }
    }
}

TEST_F(Overlays, APressThatShowsOrHidesThemDoesNothingElse) {
    driver.Run("pad 1 attach");
    Begin("DeathMatchDuo");
    // With everyone calmed, a swing heard later can be put down to the press under test.
    CalmEveryone();
    const auto isShown = [](const char* text) { return std::ranges::count(VisibleTexts(), text) > 0; };
    const auto isHelpShown = [isShown] { return isShown("Heavy blow"); };
    const auto isAsked = [isShown] { return isShown("Give up?"); };

    // Whatever closes the help, the fighter neither strikes nor asks to leave.
    for (const char* close : {"key Escape", "pad 1 press start", "key J", "pad 1 press x", "pad 1 press y", "tap Help",
                              "pad 1 press back"}) {
        SCOPED_TRACE(close);
        heard.clear();
        driver.Run(fmt::format("key F1\nwait 0.2\n{}\nwait 0.5", close));
        EXPECT_FALSE(isHelpShown());
        EXPECT_FALSE(isAsked());
        EXPECT_FALSE(HasSwung());
    }
    // A finger on a button below the help only closes it.
    driver.Run("key F1\nwait 0.2");
    // The touch goes down and up at the place of the heavy button while the help covers it. The
    // sounds need no clearing here, because the last round of the loop ended without a swing.
    const Vec2 heavy(FindObject("Heavy")->Position());
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) {
        world.Get<Input>().Post(PointerEvent{1, phase, heavy});
    }
    driver.Run("wait 0.5");
    EXPECT_FALSE(isHelpShown());
    EXPECT_FALSE(HasSwung());
    heard.clear();
    // This is the counterpart of the silent presses above: it shows that the J key does strike
    // once the help is gone.
    driver.Run("key J\nwait 0.5");
    EXPECT_TRUE(HasSwung()) << "the next press strikes";

    // While the question is up, the keys of the help leave it alone; and the key that closes it only closes it.
    for (const char* ask : {"key Escape", "pad 1 press start"}) {
        SCOPED_TRACE(ask);
        driver.Run(fmt::format("{}\nwait 0.3", ask));
        ASSERT_TRUE(isAsked());
        for (const char* help : {"key F1", "pad 1 press back"}) {
            driver.Run(fmt::format("{}\nwait 0.2", help));
            EXPECT_FALSE(isHelpShown()) << help;
            EXPECT_TRUE(isAsked()) << help;
        }
        driver.Run(fmt::format("{}\nwait 0.3", ask));
        EXPECT_FALSE(isAsked());
        EXPECT_FALSE(isHelpShown());
    }
    driver.Run("expect /scene == DeathMatchDuo");
}

TEST_F(Overlays, EitherGamepadsBackShowsTheHelpThatItsHintNames) {
    driver.Run("pad 1 attach\npad 2 attach");
    Begin("DeathMatchDuo");
    for (const char* pad : {"pad 1", "pad 2"}) {
        SCOPED_TRACE(pad);
        // Each round starts from the keyboard, so the hint is back at F1 and its change to Back
        // must come from the pad under test.
        driver.Run("key J\nwait 0.2");
        ASSERT_THAT(VisibleTexts(), Contains("F1: controls"));
        driver.Run(fmt::format("{} press y\nwait 0.2", pad));
        EXPECT_THAT(VisibleTexts(), Contains("Back: controls"));
        driver.Run(fmt::format("{} press back\nwait 0.2", pad));
        EXPECT_THAT(VisibleTexts(), Contains("Heavy blow"));
        driver.Run(fmt::format("{} press back\nwait 0.2", pad));
        EXPECT_THAT(VisibleTexts(), Not(Contains("Heavy blow")));
        EXPECT_THAT(VisibleTexts(), Not(Contains("Give up?")));
    }
}

TEST_F(Overlays, TheBattleWaitsUnderTheHelpAndEveryQuestionAndGoesOnFromWhereItStood) {
    struct Case {
        const char* scene;
        const char* open;
        const char* shown;
        const char* close;
    };
    const Case cases[] = {
        {"Arcade", "key F1", "Heavy blow", "key J"},
        {"DeathMatch", "key Escape", "Give up?", "tap Stay"},
        {"DeathMatch", "pad 1 press back", "Heavy blow", "pad 1 press a"},
        {"Pvp", "tap Leave", "Give up?", "key Escape"},
        {"Tutorial", "key Escape", "Skip the lessons?", "tap Stay"},
    };
    driver.Run("pad 1 attach");
    for (const auto& [scene, open, shown, close] : cases) {
        SCOPED_TRACE(fmt::format("{} under '{}'", scene, shown));
        driver.Run(fmt::format("scene {}\nwait 2.5\n{}\nuntil text \"{}\" 1", scene, open, shown));
        // Taken only after the overlay's text has appeared, since the battle still moves up to
        // that moment.
        const auto standing = Standing();
        heard.clear();
        // Whatever is pressed meanwhile reaches no fighter; the help closes at the first press.
        if (std::string_view(shown) != "Heavy blow") {
            // Held keys are released again before the overlay closes, so none of them can move a
            // fighter afterwards.
            driver.Run("key J\nwait 0.5\nkey U\nhold D\nhold Space\nwait 0.5\nrelease Space\nrelease D");
        }
        driver.Run("wait 4");
        EXPECT_EQ(Standing(), standing);
        EXPECT_FALSE(HasSwung());

        const auto places = FighterPlaces();
        driver.Run(fmt::format("{}\nwait 0.1", close));
        ASSERT_THAT(VisibleTexts(), Not(Contains(shown)));
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Only 0.1 has passed since closing. A battle that made up the time spent under the
            // overlay in one leap would carry its fighters further than 0.5.
            EXPECT_LT(Distance(FighterPlaces()[i], places[i]), 0.5f) << "fighter " << i << " jumped on";
        }
        driver.Run("wait 1");
        // Without this check a battle that never resumed would pass all the others.
        EXPECT_NE(Standing(), standing) << "the battle goes on";
    }
}

TEST_F(Overlays, ARespawnTakesAsLongAsEverOfTheBattlesOwnTime) {
    const auto& logic = Begin("DeathMatch");
    // Returns the frames from the end of the meanwhile script until the victim is active and can
    // be controlled again; time spent inside the script is not counted.
    const auto respawnFrames = [&](std::size_t victim, const std::string& meanwhile) {
        KnockOut(Fighter(victim), Fighter(0));
        driver.Run(meanwhile);
        const std::int64_t from = world.Frame();
        const auto isBack = [victim] { return Fighter(victim).Object().IsActive() && Fighter(victim).canControl; };
        EXPECT_TRUE(world.RunUntil(isBack, 20));
        return world.Frame() - from;
    };
    const std::int64_t plain = respawnFrames(1, "wait 0.1");
    const std::int64_t asked = respawnFrames(2, "key Escape\nwait 5\nkey Escape");
    EXPECT_FALSE(logic.isGameEnd);
    // Counted from the end of what happened meanwhile: the five seconds under the question are not the battle's.
    EXPECT_NEAR(static_cast<double>(asked), static_cast<double>(plain + FramesIn(0.1f)), 3);
}

} // namespace
} // namespace scrimo
