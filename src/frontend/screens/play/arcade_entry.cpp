/*
 * Fills in an arcade ticket from a price, a reward and a tier, and keeps the price label in step
 * with the player's balance. Both buttons end in `Enter`, which reads `playCost`, `rewardDiamond`
 * and `rewardExp` from the object, so these must be right before the click. `PanelArcadeButton`
 * holds its own values, while `ArcadePlayButton` takes them over from the toggle that is on. No
 * fee is taken here.
 */
#include "frontend/screens/play/arcade_entry.h"

#include "core/records/admissions.h"
#include "core/records/prefs.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/util/kv_util_rand.h"

namespace scrimo {
namespace {

void ShowAmount(Label* label, int amount) {
    if (label) {
        label->SetText(FormatAmount(amount));
    }
}

} // namespace

void ArcadeEntry::Redraw(UserGameModel& profile) {
    if (!textPricePlayCost) {
        return;
    }
    // A currency without a balance is logged, and the label keeps the price it last had.
    if (const auto balance = profile.Balance(playCost.currency)) {
        textPricePlayCost->SetCurrentPrice(*balance);
    } else {
        LogInfo("Arcade Cost not support {}", EnumName(playCost.currency));
    }
}

void ArcadeEntry::Enter(int tier) {
    if (!textPricePlayCost) {
        return;
    }
    // The price label decides, from the target price and the balance that were last given to it;
    // the profile is not asked again.
    if (!textPricePlayCost->IsEnough()) {
        return RaiseNotEnough(playCost.currency);
    }
    const auto stageCount = static_cast<int>(ArcadeStageLookup::Instance().StagesOf(tier).size());
    prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission,
                     ArcadeAdmission{.bet = playCost,
                                     .difficultTier = tier,
                                     .randArcadeWaveIndex = Rng().Int(0, stageCount),
                                     .rewardCurrency = {KVCurrency::DIAMOND, rewardDiamond},
                                     .rewardExp = rewardExp});
    // The counter of the run goes back to 0 before the event is raised, so listeners find both the
    // new ticket and a fresh run.
    prefs::SetInt(GlobalPrefKey::IntArcadeCurrentWaveIndex, 0);
    eventStartArcadeBattle.Raise();
}

// Sets the field that goes into the ticket and the label together, so that the player is promised
// what the ticket pays.
void PanelArcadeButton::SetRewardDiamond(int amount) {
    rewardDiamond = amount;
    ShowAmount(textReward, amount);
}

void PanelArcadeButton::OnCreate() {
    ArcadeEntry::OnCreate();
    if (textPricePlayCost) {
        textPricePlayCost->SetTargetPrice(playCost.num);
    }
    if (currencySpriteCost) {
        currencySpriteCost->SetImageSprite(playCost.currency);
    }
    if (currencySpriteReward) {
        currencySpriteReward->SetImageSprite(KVCurrency::DIAMOND);
    }
}

void ArcadeDifficultToggle::SetRewardDiamond(int amount) {
    rewardDiamond = amount;
    ShowAmount(textRewardDiamond, amount);
}

// Must run after each change of toggle, since `Enter` uses the values that it leaves behind. An
// index that does not fit the toggles changes nothing.
void ArcadePlayButton::SetArcadeDifficult(int difIndex) {
    if (!KvUtilRand::IsSaveIndex(toggle, difIndex)) {
        return;
    }
    const auto tier = static_cast<std::size_t>(difIndex);
    // Only the first three tiers have a price: index 1 takes `normalStaminaCost`, while an index
    // of 3 would keep the former price but still take its own toggle's rewards.
    if (const std::array costs{easyStaminaCost, normalStaminaCost, hardStaminaCost}; tier < costs.size()) {
        playCost.num = costs[tier];
    }
    textPricePlayCost->SetTargetPrice(playCost.num);
    rewardExp = toggle[tier]->rewardExp;
    rewardDiamond = toggle[tier]->rewardDiamond;
    LogInfo("select arcade difficult {} diamond {} epx {}", difIndex, rewardDiamond, rewardExp);
}

// The places match those in `toggle`, so the result can index that list; it is -1 when no toggle
// is on.
int ArcadePlayButton::GetToggleIndex() const {
    std::vector<Handle<Toggle>> toggles;
    for (const ArcadeDifficultToggle* difficulty : toggle) {
        toggles.emplace_back(difficulty->Require<Toggle>());
    }
    return IndexOfToggleOn(toggles);
}

void ArcadePlayButton::OnCreate() {
    // Replaces any price set on the object; the amount of 1 stands until `OnEnable` applies the
    // chosen difficulty.
    playCost = {KVCurrency::STAMINA, 1};
    spriteCost->SetImageSprite(KVCurrency::STAMINA);
    ArcadeEntry::OnCreate();
}

void ArcadePlayButton::OnEnable() {
    ArcadeEntry::OnEnable();
    UpdateArcadeDifficult();
}

} // namespace scrimo
