/*
 * Lets the player leave a battle, but only after a question. A door button on the HUD or the back
 * key opens that question on a screen of its own, which halts the scene while it is up. Confirming
 * raises an event, and what leaving then means is up to whoever has bound it.
 */
#include "content/battle/leave_battle.h"

#include "content/battle/layers.h"
#include "content/kit/kit.h"
#include "engine/input/input.h"
#include "engine/scene/hold_scene.h"
#include "engine/ui/ui_events.h"

namespace scrimo {

using kit::Tone;

void LeaveBattle::OnFrame() {
    // In a battle a gamepad's back button shows the controls.
    if (const Input& input = PerWorld<Input>(); input.Pressed("Back") && !input.Pressed("Help")) {
        // The same key opens and closes the question, and closing it this way counts as staying.
        question->SetActive(!question->IsActiveSelf());
        if (question->IsActiveSelf()) {
            stay->Select();
            PerWorld<UiEvents>().focus.Show();
        }
    }
}

LeaveBattle& AddLeaveBattle(Scene& scene, SceneObject& hud) {
    SceneObject& screen = kit::AddScreen(scene, "Leave Question", layers::question);
    const auto dialog = kit::Dialog(screen, "Question", "Give up?", {620, 300});
    Label& warning = kit::Text(dialog.body, "This battle will be over, with no reward.", place::Top(100),
                               kit::text::onLight.Sized(28));
    const auto stay = kit::PushButton(dialog.body, "Stay", place::At(anchor::bottomRight, {}, {268, 80}),
                                      {"Fight on", "glove", Tone::Gold});
    const auto leave = kit::PushButton(dialog.body, "Confirm Leave", place::At(anchor::bottomLeft, {}, {268, 80}),
                                       {"Leave", "door", Tone::Coral});
    // The battle waits for the answer; the door's keys, which also close the question, are watched all the same.
    screen.Add<HoldScene>();
    // Hidden from the start, so the scene is not held until someone asks.
    screen.SetActive(false);

    Button& door = kit::IconButton(hud, "Leave", place::At(anchor::top, {0, -10}, {64, 64}), "door", Tone::Night);
    door.Object().runsWhileHeld = true;
    // Sits on the door and not on the question, since it must also watch for the key while the
    // question is inactive.
    auto& exit = door.Object().Add<LeaveBattle>();
    exit.question = screen;
    exit.stay = stay.button;
    exit.heading = dialog.title;
    exit.warning = warning;
    exit.stayCaption = stay.caption;
    door.onClick.Bind(screen, [&screen] { screen.SetActive(true); });
    // Whatever the answer, the question goes away.
    for (Button* button : {&stay.button, &dialog.close, &leave.button}) {
        button->onClick.Bind(screen, [&screen] { screen.SetActive(false); });
    }
    // A second handler on this button, besides the one that hides the question.
    leave.button.onClick.Bind(exit, [&exit] { exit.eventLeave.Raise(); });
    return exit;
}

} // namespace scrimo
