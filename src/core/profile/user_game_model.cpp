/*
 * Does the arithmetic of the player's profile: balances, experience and portraits. Sums saturate
 * instead of overflowing, and gold and diamonds stop at zero.
 */
#include "core/profile/user_game_model.h"

#include "core/tables/potrait_lookup.h"
#include "core/util/lookup.h"
#include "core/util/saturating.h"
#include "services/services.h"

namespace scrimo {

void UserGameModel::AddGold(int amount) { goldAmount = SaturatingAdd(goldAmount, amount); }

void UserGameModel::RemoveGold(int amount) { goldAmount = std::max(0, SaturatingSubtract(goldAmount, amount)); }

void UserGameModel::AddDiamond(int amount) { diamondAmount = SaturatingAdd(diamondAmount, amount); }

void UserGameModel::RemoveDiamond(int amount) {
    diamondAmount = std::max(0, SaturatingSubtract(diamondAmount, amount));
}

void UserGameModel::AddStamina(int amount) {
    stamina.SetCurrentQuantity(SaturatingAdd(stamina.currentQuantity(), amount));
}

void UserGameModel::RemoveStamina(int amount) {
    stamina.SetCurrentQuantity(SaturatingSubtract(stamina.currentQuantity(), amount));
    LogInfo("use stamina @{}", stamina.startRefillTimeStamp);
}

std::optional<int> UserGameModel::Balance(KVCurrency currency) const {
    switch (currency) {
    case KVCurrency::GOLD:
        return goldAmount;
    case KVCurrency::DIAMOND:
        return diamondAmount;
    case KVCurrency::STAMINA:
        return stamina.currentQuantity();
    default:
        return std::nullopt;
    }
}

// Does not look at the balance: a fee of 50 from 30 gold leaves 0 and still returns true, so
// compare with `Balance` first. False means that the currency is none of these three.
bool UserGameModel::Pay(const CurrencyModel& fee) {
    switch (fee.currency) {
    case KVCurrency::GOLD:
        RemoveGold(fee.num);
        return true;
    case KVCurrency::DIAMOND:
        RemoveDiamond(fee.num);
        return true;
    case KVCurrency::STAMINA:
        RemoveStamina(fee.num);
        return true;
    default:
        return false;
    }
}

int UserGameModel::ExpToLevel(float exp) {
    const auto& curve = PerWorld<ExpCurve>();
    // With a total of 1000 and 11 levels, 250 experience gives sqrt(0.25) * 10 + 1 = level 6.
    // Negative experience counts as 0, which is level 1. The root undoes `GetExpAtLevel` only
    // while `expPow` is 2.
    return FloorToInt(std::sqrt(std::max(0.0f, exp) / curve.totalExp) * (curve.maxLevel - 1) + 1);
}

int UserGameModel::GetExpAtLevel(int level) {
    const auto& curve = PerWorld<ExpCurve>();
    return FloorToInt(curve.totalExp * std::pow((static_cast<float>(level) - 1) / (curve.maxLevel - 1), curve.expPow));
}

int UserGameModel::GetNextLevelExp() const { return GetExpAtLevel(SaturatingAdd(CurrentLevel(), 1)); }

float UserGameModel::ProgressExpAtCurrentLevel() const {
    const int base = GetExpAtLevel(CurrentLevel());
    const int span = SaturatingSubtract(GetNextLevelExp(), base);
    // Between levels that start at 160 and 250, 205 experience gives 45 / 90 = 0.5. Where both
    // start at the same amount, the bar is full and nothing is divided by zero.
    return span == 0 ? 1 : static_cast<float>(SaturatingSubtract(currentPlayerExp, base)) / static_cast<float>(span);
}

void UserGameModel::UnlockPortrait(const std::string& id) {
    if (!Contains(listUnlockPotrait, id)) {
        listUnlockPotrait.push_back(id);
    }
}

// Can be repeated on every start, since `UnlockPortrait` skips those already in the list.
void UserGameModel::UnlockFreePortraits() {
    for (const PotraitModel& portrait : PotraitLookup::Instance().listPotrait) {
        if (!portrait.isDefaultLock) {
            UnlockPortrait(portrait.potraitId);
        }
    }
}

void UserGameModel::SetPortrait(const std::string& id) {
    currentPortraitId = id;
    TheServices().analytics.StoreItemClick(StoreType::Soft, id);
}

} // namespace scrimo
