#pragma once

#include "core/records/chests.h"
#include "engine/scene/component.h"

namespace scrimo {

class Label;
class UICardUpgradeShortCut;

/// Opens arena chests, by hand or by the hundred, and adds up what they drop. It leaves the profile alone.
class TestGenChestSlot final : public Component {
public:
    int testIteration = 100;
    int maxArenaIndex = 6;
    int gold = 100;
    Handle<SceneObject> containerCard;
    Template cardUpgrade; ///< Carries a `UICardUpgradeShortCut`.
    Handle<Label> textGold;
    Handle<Label> textOpenCount;

    std::vector<Handle<UICardUpgradeShortCut>> listCard;
    int openCount = 0;

    /// Anything but the number of an arena changes nothing.
    void SetArenaIndex(std::string_view strIndex);
    void OpenRare() { OpenChest(ChestType::Rare); }
    void OpenEpic() { OpenChest(ChestType::Epic); }
    void OpenLegend() { OpenChest(ChestType::Legend); }

    /// Logs `testIteration` chests in the order in which victories bring them, and then each card's total.
    void Test() const;
    static void PrintCardList();

    void OnStart() override { CreateCardList(); }

private:
    ChestSlot Generate(ChestType type) const;
    void OpenChest(ChestType type);
    void AddItem(const std::string& id, int amount) const;
    void CreateCardList();
    UICardUpgradeShortCut& CreateCard(const std::string& cardId) const;
    /// The first arena that drops it, or -1.
    static int CardFoundInArena(const std::string& id);
};

} // namespace scrimo
