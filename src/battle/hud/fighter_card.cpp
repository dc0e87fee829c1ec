/*
 * Keeps a fighter's card and the bars on it in step with the fight. The bars and the mana text
 * poll their source each frame and write the result to a slider or label. The portrait and the
 * lives are pushed in by calls instead, which also raise an event. Column sorting reads the team
 * that loading the portrait stores, so a card sorted before that goes by the default team 0.
 */
#include "battle/hud/fighter_card.h"

#include "battle/teams.h"
#include "core/util/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "fighters/damage/hit_able_object.h"
#include "fighters/mana_controller.h"

namespace scrimo {

void MpBar::OnFrame() {
    if (targetManaController) {
        mpSlider->SetValue(targetManaController->curMp / targetManaController->maxMp);
    }
}

void PlayerOnScreenHUD::LoadPotrait(const std::string& name, const Sprite& inPotrait, int inTeam) {
    team = inTeam;
    dummyRect->Require<Image>().sprite = inPotrait;
    eventPotraitLoaded.Raise(name, inPotrait, team);
}

void PlayerOnScreenHUD::SetLife(int l) {
    if (textLife) {
        life = l;
        textLife->SetText(fmt::format("<size=75%>x<size=100%>{}", life));
        eventLifeSet.Raise(life);
    }
}

void LeftRightHud::SetLeftRight() const {
    for (const PlayerOnScreenHUD* card : Object().GetAllInChildren<PlayerOnScreenHUD>()) {
        card->Object().SetParent(card->team == teams::player ? left : right, SceneObject::Keep::LocalPlacement);
    }
}

void PlayerHpHUD::OnFrame() {
    // Comparing with the last value shown means the slider is written only on a change. That value
    // starts at 0, so the first health above 0 gets through.
    if (hitObject && hitObject->m_CurrentHealth != lastCurHp) {
        lastCurHp = hitObject->m_CurrentHealth;
        slider->SetValue(lastCurHp / hitObject->m_StartingHealth);
    }
}

void ManaUI::OnFrame() {
    if (manaController) {
        text->SetText(fmt::format("Mp {}/{}", FloorToInt(manaController->curMp), FormatAmount(manaController->maxMp)));
    }
}

// A change of the target restarts the half-second pause, so quick hits hold this bar still and it
// catches up once they stop. With frames of 0.02 s a tenth of the gap then closes each frame: from
// 1 towards 0.5 it goes to 0.95, then 0.905.
void LerpProgressBar::OnFrame() {
    constexpr float pause = 0.5f;
    constexpr float rate = 5;
    if (targetSlider->Value() != targetValue) {
        targetValue = targetSlider->Value();
        delay = pause;
    }
    if (delay > 0) {
        delay -= frameTime;
    } else {
        // The approach would never quite end, and keep the bar's layout busy.
        const float value = Lerp(selfSlider->Value(), targetValue, rate * frameTime);
        selfSlider->SetValue(std::abs(value - targetValue) < 1e-3f ? targetValue : value);
    }
}

// Only remembers the value. The bar stays where it was placed until the value changes or UpdatePos
// is called.
void MaskMoveSlider::OnCreate() { sliderVal = mainSlider->Value(); }

void MaskMoveSlider::OnFrame() {
    if (mainSlider->Value() != sliderVal) {
        UpdatePos();
    }
}

void MaskMoveSlider::UpdatePos() {
    sliderVal = mainSlider->Value();
    // A value of 1 puts the bar at x 0. At 0.25 a bar 200 wide moves to (0.25 - 1) * 200 = -150.
    movingBar->Object().SetLocalPosition({(sliderVal - 1) * movingBar->Size().x, 0, 0});
}

} // namespace scrimo
