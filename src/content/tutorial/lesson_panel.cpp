/*
 * Builds the two screens of a tutorial lesson: the panel with its title, advice and goals, and the
 * button that leads on. Both start hidden and follow the lesson's events: its start shows the
 * panel, its completion shows the button beside it, and a click closes the lesson and hides both.
 * `AddLessonPanel` returns the goal lines in the order of the lesson's text, for the caller to
 * tick as the player gets them done.
 */
#include "content/tutorial/lesson_panel.h"

#include "battle/hud/touch_widgets.h"
#include "content/battle/key_names.h"
#include "content/battle/layers.h"
#include "content/kit/kit.h"
#include "engine/audio/audio.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_events.h"

namespace scrimo {
namespace {

using kit::Tone;

// Three goals fit the panel: 3 times 292 and two gaps of 10 make 896, and 928 less a margin of 14
// on either side leaves 900. A fourth, or a wider one, needs a new layout.
constexpr Vec2 goalSize{292, 64};
constexpr float taskHeight = 30;

/// A goal's task stands above the controls that do it, and in the middle of its well while they are not named.
class GoalTaskPlace final : public Component {
public:
    Handle<Label> controls;

    void OnLateFrame() override {
        // Without controls the task is centred at (64 - 30) / 2 = 17 from the top, otherwise it
        // moves up to 5. This is worked out anew each frame because the hint can change its text
        // while the panel is open.
        const float top = controls->Text().empty() ? (goalSize.y - taskHeight) / 2 : 5;
        Require<UiRect>().SetPlace(place::Top(taskHeight, {64, top, 6, 0}));
    }
};

GoalLine& AddGoal(SceneObject& row, const GoalText& text) {
    SceneObject& well = kit::Well(row, "Goal", place::Sized(goalSize.x, goalSize.y), Tone::Night).Object();
    auto& line = well.Add<GoalLine>();
    line.icon = kit::Icon(well, text.icon, place::At(anchor::left, {9, 0}, {46, 46}));
    line.task = kit::Text(well, text.task, place::Top(taskHeight), kit::text::small.Sized(23).Left());
    // Both, for whoever has either in hand; after a touch, neither.
    Label& controls =
        kit::Text(well, "", place::Bottom(24, {64, 0, 6, 5}), kit::text::small.Sized(18).Left().Colored(kit::cream));
    auto& hint = controls.Object().Add<DeviceHint>();
    hint.keys = hint.gamepad =
        fmt::format("Key <color=#FFC53D>{}</color>    Pad <color=#FFC53D>{}</color>", text.keys, text.gamepad);
    // The component moves the object it sits on, so it belongs on the task's label, not on the
    // well.
    line.task->Object().Add<GoalTaskPlace>().controls = controls;
    return line;
}

/// A screen of its own, since it is the only thing in the lesson that the keys may select.
Button& AddNextButton(Scene& scene, TutorialControlBase& lesson, bool isLast) {
    SceneObject& screen = kit::AddScreen(scene, "Lesson Done", layers::lessonDone);
    const auto next = kit::PushButton(screen, "Next Lesson", place::At(anchor::bottom, {0, 76}, {320, 84}),
                                      {isLast ? "Finish" : "Next lesson", "next", Tone::Gold});
    next.object.Add<kit::PopIn>();
    next.button.onClick.Bind(lesson, &TutorialControlBase::CloseTutorial);
    // Runs in addition to closing the lesson, and `AddLessonPanel` binds one more listener to this
    // click for its own screen.
    next.button.onClick.Bind(screen, [&screen] { screen.SetActive(false); });
    NameControlByDevice(kit::Text(screen, "", place::At(anchor::bottom, {0, 44}, {320, 26}), kit::text::small),
                        "Submit", [](const std::string& name) { return "or press " + name; });
    screen.SetActive(false);
    lesson.eventTutorialComplete.Bind(screen, [&screen, &button = next.button] {
        // The screen has to be active before its button is selected, and the focus is then shown
        // so that a player with keys or a pad sees where it is.
        screen.SetActive(true);
        button.Select();
        PerWorld<UiEvents>().focus.Show();
    });
    return next.button;
}

} // namespace

void GoalLine::Tick() {
    // Sets the flag and returns its old value in one step: the first call gets false and goes on,
    // later ones get true and leave. A goal that is met again is therefore neither struck out nor
    // heard twice.
    if (std::exchange(isTicked, true)) {
        return;
    }
    TutorialControlBase::StrikeText(*task);
    task->color = kit::mint;
    icon->sprite = kit::IconSprite("check");
    icon->color = kit::mint;
    // The check mark starts at 1.8 times its size and settles at 1, and the easing takes it
    // slightly below 1 on the way.
    icon->Object().SetLocalScale(Vec3(1.8f));
    TweenScale(icon->Object(), Vec3(1), 0.35f, {.ease = Ease::OutBack});
    PlaySound("sfx_coin");
}

std::vector<GoalLine*> AddLessonPanel(Scene& scene, TutorialControlBase& lesson, const LessonText& text, int number,
                                      int lessonCount) {
    SceneObject& screen = kit::AddScreen(scene, text.title + " Panel", layers::lessonPanel);
    SceneObject& panel =
        kit::Shape(screen, "Panel", place::At(anchor::top, {0, -88}, {928, 134}), kit::PanelLook(Tone::Night)).Object();
    panel.Add<kit::PopIn>();
    kit::Text(panel, fmt::format("<color=#FFC53D>{}/{}</color>  {}", number, lessonCount, text.title),
              place::At(anchor::topLeft, {20, -10}, {230, 38}), kit::text::label.Left());
    kit::Text(panel, text.advice, place::Top(38, {250, 10, 20, 0}), kit::text::onDark.Sized(22).Right());

    SceneObject& row = kit::Row(panel, "Goals", place::Bottom(goalSize.y, {14, 0, 14, 18}), 10).Object();
    std::vector<GoalLine*> lines;
    for (const GoalText& goal : text.goals) {
        // The pointers are to components in the scene, not to elements of the vector, so they stay
        // good as it grows, but not once the screen is destroyed.
        lines.push_back(&AddGoal(row, goal));
    }
    screen.SetActive(false);

    lesson.eventTutorialStart.Bind(screen, [&screen] { screen.SetActive(true); });
    // `number` counts from 1, so lesson 4 of 4 is the last and its button says "Finish". The panel
    // stays up with its ticked goals until the click.
    AddNextButton(scene, lesson, number == lessonCount).onClick.Bind(screen, [&screen] { screen.SetActive(false); });
    return lines;
}

} // namespace scrimo
