#pragma once

#include "core/records/chests.h"
#include "engine/ui/label.h"
#include "frontend/screens/cards/card_art.h"

namespace scrimo {

/// A row of the drop-rate list. Its own image is its background.
class RateItem final : public Component {
public:
    Handle<CardArt> cardPosition;
    Handle<Label> textItemName;
    Handle<Label> textRarity;
    Handle<Label> textChance;
    Color rareBgColor;
    Color epicBgColor;
    Color legendBgColor;

    std::string itemId;
    Rarity rarity = Rarity::RARE;

    void SetModel(std::string inItemId, Rarity inRarity);
    /// In per cent.
    void SetChance(float chance) const;
};

/// Lists what a type of chest can hold, with each item's share of the entries in its prepared chests.
class PanelRateofItem final : public Component {
public:
    Template masterItem; ///< Has a `RateItem`.
    Handle<SceneObject> itemContainer;
    Handle<Label> textChestName;
    std::vector<Handle<RateItem>> listRateItem;

    /// The rows are made when they are first needed.
    void ShowRate(std::string chestName, const std::vector<ChestModel>& listChestModel);

private:
    void CreateAllCard();
};

/// Shows another tip each time it appears.
class PanelTips final : public Component {
public:
    std::vector<std::string> listTips;
    Handle<Label> text;

    void OnEnable() override;
};

} // namespace scrimo
