/*
 * The shop keeps its offers and their date in the prefs, so that they outlast the screen. On
 * enabling, it reads the stored list, then shows it again if the date is today; otherwise it draws
 * new offers, with the old list at hand to avoid repeats. A purchase changes the profile and the
 * button's own model, then raises eventBuyCardSuccess. The stored list follows only when
 * UpdatePrefCardAmount is called with that model.
 */
#include "frontend/screens/cards/card_shop.h"

#include "core/records/file_time.h"
#include "core/records/prefs.h"
#include "core/util/kv_util_rand.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace scrimo {
namespace {

constexpr int mostDraws = 10;
constexpr float soldOutAlpha = 0.5f;

/// The local date, as it is stored.
std::string Today() {
    // Rounding down to whole days gives the same string for every moment of one local day.
    return std::to_string(ToFileTime(std::chrono::floor<std::chrono::days>(TheWorld().wallClock.LocalNow())));
}

bool IsUsable(const CardShopItemModel& offer) {
    const CardModel* card = TheProfile().GetCardById(offer.cardId);
    return card != nullptr && card->cardId == offer.cardId && FindCard(offer.cardId) && offer.cardCost >= 0 &&
           offer.cardAmount > 0 && offer.curCardAmount <= offer.cardAmount;
}

} // namespace

void CardShopButton::SetCard(CardShopItemModel newModel) {
    model = std::move(newModel);
    textPrice->SetTargetPrice(model.cardCost);
    if (const std::optional<CardInfo> card = ExpectCard(model.cardId)) {
        textCardName->SetText(card->name);
        textCardType->SetText(CardKindText(card->type));
        cardGo->Show(*card);
    }
    ShowStock();
}

void CardShopButton::ShowStock() const {
    Require<Button>().SetInteractable(!IsSoldOut());
    Require<CanvasGroup>().alpha = IsSoldOut() ? soldOutAlpha : 1;
    if (soldMark) {
        soldMark->SetActive(IsSoldOut());
    }
}

void CardShopButton::BuyCard() {
    UserGameModel& profile = TheProfile();
    if (profile.goldAmount < model.cardCost) {
        return eventNotEnoughGold.Raise();
    }
    if (IsSoldOut()) {
        return;
    }
    profile.RemoveGold(model.cardCost);
    profile.AddItem(model.cardId, 1);
    // The stock falls before the event is raised, so listeners get the new amount.
    --model.curCardAmount;
    ShowStock();
    eventBuyCardSuccess.Raise(model);
}

void CardShopUI::OnEnable() {
    lastCardList = prefs::GetRecord<LastCardList>(GlobalPrefKey::StrLastCardList).value_or(LastCardList{});
    if (prefs::GetString(GlobalPrefKey::StrLastShopRefreshDate) == Today()) {
        RefreshOldCard();
    } else {
        RefreshCard();
    }
}

int CardShopUI::GetCardCost(Rarity rarity) const {
    return rarity == Rarity::LEGENDARY ? legendCardCost : (rarity == Rarity::EPIC ? epicCardCost : rareCardCost);
}

std::optional<CardModel> CardShopUI::DrawCard(CardType type) const {
    std::vector<CardModel> source = TheProfile().cards;
    std::erase_if(source, [type](const CardModel& card) { return card.cardType != type; });
    if (source.empty()) {
        return std::nullopt;
    }
    CardModel card = KvUtilRand::TakeRandom1(source);
    // The first draw counts, so at most nine more follow. The tenth card is accepted even if it is
    // a repeat, so a player with few cards still gets an offer.
    for (int draws = 1; draws < mostDraws && lastCardList.IsContain(card.cardId); ++draws) {
        card = KvUtilRand::TakeRandom1(source);
    }
    return card;
}

void CardShopUI::RefreshCard() {
    // The new offers are gathered apart because DrawCard still reads lastCardList.
    LastCardList offers;
    for (CardShopButton* button : listCardShopButton) {
        const auto card = DrawCard(button == listCardShopButton.front() ? CardType::Character : CardType::Skill);
        if (!card) {
            return; // The profile has not been loaded.
        }
        button->SetCard({.cardId = card->cardId, .cardCost = GetCardCost(card->rarity)});
        offers.listCardShopModel.push_back(button->model);
    }
    // Reached only when every button has an offer; the early return leaves the stored list and
    // date as they were.
    lastCardList = std::move(offers);
    prefs::SetRecord(GlobalPrefKey::StrLastCardList, lastCardList);
    prefs::SetString(GlobalPrefKey::StrLastShopRefreshDate, Today());
}

void CardShopUI::RefreshOldCard() {
    const std::vector<CardShopItemModel>& offers = lastCardList.listCardShopModel;
    // With nothing stored the list is empty, thus shorter than the row of buttons, and new offers
    // are drawn.
    if (offers.size() < listCardShopButton.size() || !std::ranges::all_of(offers, IsUsable)) {
        return RefreshCard();
    }
    for (std::size_t index = 0; index < listCardShopButton.size(); ++index) {
        listCardShopButton[index]->SetCard(offers[index]);
    }
}

void CardShopUI::UpdatePrefCardAmount(const CardShopItemModel& itemModel) {
    std::vector<CardShopItemModel>& offers = lastCardList.listCardShopModel;
    for (std::size_t index = 0; index < std::min(offers.size(), listCardShopButton.size()); ++index) {
        // Addresses are compared, so the reference from eventBuyCardSuccess has to be passed on as
        // it is. A copy matches no button, and the list would be stored unchanged.
        if (&listCardShopButton[index]->model == &itemModel) {
            offers[index].curCardAmount = itemModel.curCardAmount;
        }
    }
    prefs::SetRecord(GlobalPrefKey::StrLastCardList, lastCardList);
}

} // namespace scrimo
