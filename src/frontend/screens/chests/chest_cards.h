#pragma once

#include "core/records/chests.h"
#include "engine/ui/label.h"
#include "frontend/screens/cards/card_art.h"

namespace scrimo {

/// One card that has come out of a chest.
class ChestCard final : public Component {
public:
    Handle<CardArt> art;
    Handle<Label> textCardDetail;
    Handle<Label> textQuantity;
    Handle<Label> textRarity;
};

/// The cards of an opened chest, as the children of its object. They go when it is hidden.
class ChestCardList final : public Component {
public:
    static constexpr float shownScale = 1.5f;
    static constexpr float fallSeconds = 1.2f;

    Template cardTemplate; ///< Has a `ChestCard`.
    std::vector<Handle<SceneObject>> listShowCard;
    Event<> eventCardShown; ///< As each card pops in.

    /// A card for each item that the tables know. Cards are unseen until `PopIn`.
    void AddItems(const std::vector<ItemInChest>& items);
    void CreateItemCard(const CardInfo& card, const std::string& itemType, int itemQuantity, bool isShowRarity);
    void PopIn();
    /// How long the cards that `PopIn` shows take to land.
    float PopSeconds() const;

    /// Lets the cards fall off the screen, where they are destroyed.
    void Drop();
    void Clear();

    void OnDisable() override { Clear(); }
};

} // namespace scrimo
