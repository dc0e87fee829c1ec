#pragma once

#include "engine/ui/slider.h"
#include "frontend/screens/play/play_mode.h"
#include "frontend/widgets/prices.h"

namespace scrimo {

/// One pip for each win that a rank needs; a lit pip is an interactable button.
class CurrentRankProgressUI final : public Component {
public:
    Handle<Label> textRankUp;
    std::vector<Handle<Button>> listProgress;

    void SetCurrentRankProgress(int curBattle, int maxBattle);

    void OnStart() override;
};

/// A ranked league's screen: the player's rank, and the tiers of fee and reward.
class EnterRankUI final : public FeeScreen {
public:
    LeagueName leagueName = LeagueName::STANDARD;
    Handle<Label> textRankName;
    Handle<Label> textEnterButton;
    Handle<Label> textRankVictoryCount;
    Handle<Image> imageRank;
    Handle<CurrentRankProgressUI> currentRankProgress;
    Handle<Slider> victoryBar;

    // One of each for every tier.
    std::vector<CurrencyModel> listPvpFree;
    std::vector<CurrencyModel> listPvpReward;
    std::vector<Handle<Label>> listTextReward;
    std::vector<Handle<CurrencyToSprite>> listCurrencySprite;

    Event<> eventConfirmPvp;

    /// Writes that tier's ticket, if the player can pay for it.
    void SetPvpBet(int difficultIndex);

private:
    void Redraw(UserGameModel& profile) override;
    Routine RefreshRankBattle(LeagueStanding standing);
};

/// Enters a league at the tier whose toggle is on, and shows that tier's fee.
class PlayButton final : public AccountObserver {
public:
    std::vector<Handle<Toggle>> toggle;
    Handle<EnterRankUI> enterRank;
    Handle<TextPriceColor> pricePvpFee;
    Handle<CurrencyToSprite> feeCurrentcySprite;

    void PlayGame();
    void UpdatePvpFeeText();
    int GetToggleIndex() const { return IndexOfToggleOn(toggle); }

private:
    void Redraw(UserGameModel& /*profile*/) override { UpdatePvpFeeText(); }
};

/// Shows what the stored league ticket costs and pays, and can pay for it.
class PanelPvpConfirm final : public AccountObserver {
public:
    LeagueName leagueName = LeagueName::STANDARD; ///< whose ticket it reads
    Handle<Label> textCost;
    Handle<Label> textReward;
    Handle<CurrencyToSprite> currencySpriteCost;
    Handle<CurrencyToSprite> currencySpritReward;

    void SetTextCostAndReward();
    void PayPvpFree();

private:
    void Redraw(UserGameModel& /*profile*/) override { SetTextCostAndReward(); }
};

} // namespace scrimo
