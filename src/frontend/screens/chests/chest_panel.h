#pragma once

#include "frontend/screens/chests/chest_cards.h"
#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/screens/chests/drop_rates.h"
#include "frontend/widgets/prices.h"
#include "services/ads/ad_screen.h"

namespace scrimo {

/// The chest screen: a ring of three chests, of which the one in front is bought or opened. Nothing is credited until
/// a draw is accepted, so leaving during an opening keeps the chest.
class ChestPanel final : public AccountObserver {
public:
    static constexpr std::size_t chestCount = 3;
    static constexpr int rerollsPerVisit = 4;

    float tweenSpeed = 1; ///< The seconds of one step of the ring.
    /// From left to right at the start. Each has an animator.
    std::array<Handle<ChestTag>, chestCount> listChest;
    std::array<Handle<Label>, chestCount> listTextChestType;
    std::size_t currentChestIndex = 1;
    Handle<SceneObject> buttonOk;
    Handle<SceneObject> buttonOpen;
    Handle<SceneObject> buttonBuy;
    Handle<SceneObject> buttonChestRate;
    Handle<SceneObject> buttonReRoll;
    Handle<TextPriceColor> textPriceBuy;
    Handle<ChestCardList> ItemListContainer;
    Handle<PanelRateofItem> rateOfItem;

    Event<> eventTweenChestStart;
    Event<> eventTweenChestComplete;
    Event<> eventBuyChest;
    Event<> eventNotEnoughToBuyChest;
    Event<bool> eventOpeningChanged; ///< An opening has begun, or is over.

    /// Turns the ring by one, so that this chest comes to the front.
    void SelectChest(const ChestTag& selectChest);
    void ClickBuyChest() const;
    void BuyChest() const;
    void ShowChestRate() const;

    // The steps of an opening, in order. One that is called out of turn does nothing.
    void OpenChest();
    void ShowItemInChest();
    void ShowRewardedAdAndReRoll();
    void ChestItemListDone();

    void OnCreate() override;
    void OnEnable() override;

protected:
    void Redraw(UserGameModel& profile) override;

private:
    enum class Step { Idle, Moving, Opening, Showing };

    ChestTag& Front() const { return *listChest[currentChestIndex]; }
    void Enter(Step step);
    void CheckChestCount() const;
    void MoveComplete();
    void HandleShowResult(ShowResult result);
    void ReRoll();
    /// Once the old cards have fallen.
    Routine ShowNewItem();

    Step currentStep = Step::Idle;
    std::array<std::string, chestCount> listStrChestType;
    std::vector<ItemInChest> listItemInChest;
    int rerollCount = 0;
};

} // namespace scrimo
