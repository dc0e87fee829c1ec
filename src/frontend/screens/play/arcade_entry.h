#pragma once

#include "frontend/screens/play/play_mode.h"
#include "frontend/widgets/prices.h"

namespace scrimo {

/// What the two ways into the arcade share: a price, a reward, and the ticket for them.
class ArcadeEntry : public FeeScreen {
public:
    CurrencyModel playCost{KVCurrency::STAMINA, 1};
    int rewardDiamond = 10;
    int rewardExp = 10;
    Handle<TextPriceColor> textPricePlayCost;
    Event<> eventStartArcadeBattle;

protected:
    void Redraw(UserGameModel& profile) override;
    /// Writes the ticket for a stage of that tier, drawn at random, if the player can pay.
    void Enter(int tier);
};

/// A button for one difficulty.
class PanelArcadeButton final : public ArcadeEntry {
public:
    int difficultTier = 0;
    Handle<CurrencyToSprite> currencySpriteCost;
    Handle<CurrencyToSprite> currencySpriteReward;
    Handle<Label> textReward;

    void SetRewardDiamond(int amount);
    void SelectArcadeDifficultTier() { Enter(difficultTier); }

    void OnCreate() override;
};

/// Beside a toggle, the reward of one difficulty.
class ArcadeDifficultToggle final : public Component {
public:
    int rewardExp = 1;
    int rewardDiamond = 10;
    Handle<Label> textRewardDiamond;

    void SetRewardDiamond(int amount);
};

/// One button, with a toggle for each difficulty.
class ArcadePlayButton final : public ArcadeEntry {
public:
    int easyStaminaCost = 1;
    int normalStaminaCost = 1;
    int hardStaminaCost = 1;
    std::vector<Handle<ArcadeDifficultToggle>> toggle;
    Handle<CurrencyToSprite> spriteCost;

    void PlayArcade() { Enter(GetToggleIndex()); }
    void UpdateArcadeDifficult() { SetArcadeDifficult(GetToggleIndex()); }
    void SetArcadeDifficult(int difIndex);
    int GetToggleIndex() const;

    void OnCreate() override;
    void OnEnable() override;
};

} // namespace scrimo
