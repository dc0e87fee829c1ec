#pragma once

#include "core/profile/user_account_model.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// Small pieces that the chest screens share.
namespace scrimo {

/// "2h 5min", or under an hour "5min 30sec".
std::string CountdownText(double seconds);

/// Until the chest's timer ends; negative after that.
double SecondsLeft(const ChestSlot& slot);

/// The gems that open the chest at once.
int UnlockPrice(const ChestSlot& slot);

/// The gems that buy a chest of that type.
int ChestPrice(ChestType type);

/// Null for an index that is no slot of the profile.
ChestSlot* FindChestSlot(int index);

/// The slot whose timer runs, or null.
const ChestSlot* FindUnlockingSlot();

/// Marks a chest's model with its type.
class ChestTag final : public Component {
public:
    ChestType chestType = ChestType::Rare;
};

class ChestRarityToSprite final : public Component {
public:
    Sprite spriteChestRare = ModelSprite("chests/Rare", "icon");
    Sprite spriteChestEpic = ModelSprite("chests/Epic", "icon");
    Sprite spriteChestLegend = ModelSprite("chests/Legend", "icon");

    Sprite GetChestSprite(ChestType rare) const;
    /// With `isRatioFitter` the image's `AspectFitter` gives it its shape; otherwise it takes the picture's size.
    void SetSpriteToImage(Image& image, ChestType rare, bool isRatioFitter, bool isScaleByRarity) const;
};

/// A row that promises so many cards of a rarity.
class PanelLeastContainCard final : public Component {
public:
    Handle<Label> textAmount;

    void SetAmount(int amount) const;
};

/// The part of a dialog that tells what a chest holds.
struct ChestSummary {
    Handle<Label> textArena;
    Handle<Label> textChestType;
    Handle<Label> textGold;
    Handle<Label> textCardAmount;
    Handle<SceneObject> atleastContainer;
    Handle<PanelLeastContainCard> atleastEpic;
    Handle<PanelLeastContainCard> atleastLegend;
    Handle<ChestRarityToSprite> chestRarityToSprite;
    Handle<Image> imageChest;

    void Show(const ChestSlot& slot) const;
};

/// The chest that an arena battle has paid.
class PanelChestCard final : public Component {
public:
    Handle<Label> textArena;
    Handle<Image> imageChest;

    /// The picture is left to the caller.
    void SetChest(ChestType type, const ArenaModel& model) const;
};

/// The chest that the next arena win will pay.
class PanelNextArenaChestReward final : public AccountObserver {
public:
    Handle<ChestRarityToSprite> chestRareToSprite;
    Handle<Image> chestImage;

protected:
    void Redraw(UserGameModel& profile) override;
};

} // namespace scrimo
