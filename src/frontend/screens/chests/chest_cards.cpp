/*
 * Builds the cards of a chest at scale zero, pops them in one after another, and removes them by a
 * fall or at once. `listShowCard` links these stages: `AddItems` fills it, `PopIn` and `Drop` walk
 * it, and only `Clear` empties it. Call `Clear` before adding a new batch, or `PopIn` will also
 * walk the cards that were dropped.
 */
#include "frontend/screens/chests/chest_cards.h"

#include "core/tables/chest_item_lookup.h"
#include "engine/time/tween.h"
#include "engine/ui/falling_body.h"

namespace scrimo {
namespace {

constexpr float popSeconds = 0.33f;
constexpr float popInterval = 0.13f;
constexpr float firstCardGravity = 250;
constexpr float gravityStep = 30;

} // namespace

void ChestCardList::AddItems(const std::vector<ItemInChest>& items) {
    for (const ItemInChest& item : items) {
        if (std::optional<CardInfo> card = ExpectCard(item.cardId)) {
            // The rarity of the chest's item replaces the one in this copy of the card, and so
            // decides the rarity text.
            card->rarity = item.rarity;
            CreateItemCard(*card, CardKindText(card->type), item.quantity, true);
        }
    }
}

void ChestCardList::CreateItemCard(const CardInfo& card, const std::string& itemType, int itemQuantity,
                                   bool isShowRarity) {
    SceneObject& object = Instantiate(cardTemplate, Object());
    object.SetLocalScale(Vec3(0));
    const auto& parts = object.Require<ChestCard>();
    parts.art->Show(card);
    parts.textCardDetail->SetText(itemType.empty() ? card.name : card.name + "\r\n<size=70%>" + itemType);
    parts.textQuantity->SetText(fmt::format("<size=70%>x<size=100%>{}", itemQuantity));
    parts.textRarity->SetText(isShowRarity ? ChestItemLookup::Instance().RarityColorForText(card.rarity) : "");
    listShowCard.emplace_back(object);
}

void ChestCardList::PopIn() {
    float delay = 0;
    for (SceneObject* card : listShowCard) {
        // The delay grows before its first use, so three cards start at 0.13, 0.26 and 0.39
        // seconds. The last one lands at 0.72, which is what `PopSeconds` works out as 3 * 0.13 +
        // 0.33.
        delay += popInterval;
        TweenScale(*card, Vec3(shownScale), popSeconds, {.delay = delay, .ease = Ease::OutBack});
        After(delay, [this] { eventCardShown.Raise(); });
    }
}

float ChestCardList::PopSeconds() const {
    return listShowCard.empty() ? 0 : static_cast<float>(listShowCard.size()) * popInterval + popSeconds;
}

void ChestCardList::Drop() {
    float gravity = firstCardGravity;
    for (SceneObject* card : listShowCard) {
        // A card that already has a `FallingBody` is falling, so a second `Drop` leaves it alone.
        if (card != nullptr && card->Get<FallingBody>() == nullptr) {
            card->Add<FallingBody>().gravityScale = gravity;
            card->DestroyAfter(fallSeconds);
        }
        // Lowered for skipped entries too, so the pull depends on the place in the list: 250, 220,
        // 190 and so on.
        gravity -= gravityStep;
    }
}

void ChestCardList::Clear() {
    CancelCalls();
    // The list is emptied before the cards are destroyed, so a repeated `Clear` finds nothing to
    // do.
    for (SceneObject* card : std::exchange(listShowCard, {})) {
        if (card != nullptr) {
            card->Destroy();
        }
    }
}

} // namespace scrimo
