/*
 * Turns input and mana into what the on-screen controls show. The widgets are independent of each
 * other and poll every frame, and the help toggle does so in the early frame because it swallows
 * the press it acts on.
 */
#include "battle/hud/touch_widgets.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fighters/mana_controller.h"

namespace scrimo {

void SpecialButtonCooldown::OnStart() { mask->fillAmount = 0; }

void SpecialButtonCooldown::OnFrame() {
    if (manaController) {
        // The mask covers the missing share: with a cost of 4 and 1 mana it fills 0.75. Enough
        // mana takes the first branch, so a cost of 0 never reaches the division.
        mask->fillAmount = mpUse <= manaController->curMp ? 0 : 1 - manaController->curMp / mpUse;
    }
}

void MiddleMovePadButton::OnFrame() {
    const auto& input = PerWorld<Input>();
    // Two full axes together have a length of about 1.41, so without the clamp the knob would
    // leave its circle on the diagonals.
    const Vec3 tilt = ClampLength({input.Axis("Horizontal"), input.Axis("Vertical"), 0}, 1);
    Object().SetLocalPosition(center + tilt * range);
}

void ToggleHelp::OnEarlyFrame() {
    auto& input = PerWorld<Input>();
    const bool isShown = controlLayout->IsActiveSelf();
    // The question only blocks opening. Once the layout is shown, any press closes it.
    if (isShown ? input.AnyPressed() : input.Pressed("Help") && !question->IsActive()) {
        controlLayout->SetActive(!isShown);
        input.Swallow();
    }
}

void ToggleHelp::OnDisable() {
    if (controlLayout) {
        controlLayout->SetActive(false);
    }
}

void DeviceHint::OnFrame() {
    if (PerWorld<Input>().UsedNow()) {
        Show();
    }
}

void DeviceHint::Show() {
    auto& label = Require<Label>();
    const InputDevice device = PerWorld<Input>().LastUsed();
    const std::string& text = device == InputDevice::Gamepad ? gamepad : device == InputDevice::Pointer ? touch : keys;
    if (label.Text() != text) {
        label.SetText(text);
    }
}

} // namespace scrimo
