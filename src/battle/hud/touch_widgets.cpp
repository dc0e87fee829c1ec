#include "battle/hud/touch_widgets.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "fighters/mana_controller.h"

namespace scrimo {

void SpecialButtonCooldown::OnStart() { mask->fillAmount = 0; }

void SpecialButtonCooldown::OnFrame() {
    if (manaController) {
        mask->fillAmount = mpUse <= manaController->curMp ? 0 : 1 - manaController->curMp / mpUse;
    }
}

void MiddleMovePadButton::OnFrame() {
    const auto& input = PerWorld<Input>();
    const Vec3 tilt = ClampLength({input.Axis("Horizontal"), input.Axis("Vertical"), 0}, 1);
    Object().SetLocalPosition(center + tilt * range);
}

void ToggleHelp::OnFrame() {
    const auto& input = PerWorld<Input>();
    controlLayout->SetActive(controlLayout->IsActiveSelf() ? !input.AnyPressed() : input.KeyPressed("F1"));
}

} // namespace scrimo
