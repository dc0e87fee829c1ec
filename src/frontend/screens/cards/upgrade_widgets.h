#pragma once

#include "core/profile/user_account_model.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/screens/cards/card_art.h"

namespace scrimo {

/// Shows "have/need" for a card's next level on a bar and a label.
void ShowCopies(Slider& bar, Label& label, int copies, int level);

/// The profile's card, or else null and an error in the log.
const CardModel* ExpectOwnCard(const std::string& cardId);

/// A hero of the grid, on an object with a button and a `NoticeEachChar` below it.
class UpgradeCharIcon final : public AccountObserver {
public:
    std::string cardId;
    Handle<Label> textLevel;
    Handle<Slider> progressLevel;
    Handle<Label> textCardAmount;

    void RefreshView(const CardModel& cardModel) const;

protected:
    void Redraw(UserGameModel& profile) override;
};

/// A small card with a level and copies of its own, which have nothing to do with the profile: for simulations.
class UICardUpgradeShortCut final : public Component {
public:
    Handle<CardArt> cardDummy;
    Handle<Label> textLevel;
    Handle<Label> textCardAmount;
    Handle<Slider> sliderCardAmount;
    Handle<Button> buttonLevelup;
    Handle<Label> textLevelupCost;

    std::string cardId;
    int level = 1;
    int amount = 0;

    int CurrentGold() const { return currentGold; }
    /// The button is live while the gold is more than the next level's price.
    void SetCurrentGold(int gold);
    void SetCard(std::string id);
    /// Only shows it; `level` stays.
    void SetLevel(int shownLevel) const;
    void SetAmount(int curAmount);
    /// Spends copies without looking at them. The gold is the caller's to take.
    void LevelUp();

private:
    int currentGold = 0;
};

} // namespace scrimo
