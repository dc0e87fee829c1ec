#pragma once

#include "frontend/commands/command.h"
#include "frontend/screens/chests/chest_cards.h"
#include "frontend/screens/chests/chest_widgets.h"
#include "services/ads/ad_screen.h"

// The commands that present a chest which has already been paid, so the back key may cut any of them short.
namespace scrimo {

/// Whether a counter chest was opened, or a chest record was claimed.
enum class OpenChestMode { Old, Slot };

/// Shows the model of the chest's type bursting open.
class PlayOpenChestAnimationCommand final : public CommandBase {
public:
    Handle<SceneObject> animationRoot;
    std::vector<Handle<ChestTag>> listChest; ///< Each has an animator.
    float delayOpen = 0;
    float exitTime = 0.8f; ///< The share of the opening clip after which the command ends.
    OpenChestMode openMode = OpenChestMode::Slot;

    Routine Action() override;

private:
    ChestType OpenedType() const;
};

/// Shows a chest's cards until the done button is pressed.
class ShowItemsCommand : public CommandBase {
public:
    Handle<ChestCardList> ItemListContainer;
    Handle<SceneObject> buttonDone; ///< Shown while the command waits for it.

    void OnClickDone() { isClickDone = true; }

    void OnDisable() override { buttonDone->SetActive(false); }

protected:
    Routine WaitForDone();

private:
    bool isClickDone = false;
};

/// The cards, gold and gems of the chest that was last claimed.
class ShowItemInChestSlotCommand final : public ShowItemsCommand {
public:
    Sprite goldCardTemplate;
    Sprite diamondCardTemplate;

    Routine Action() override;

private:
    void AddCurrencyCard(const Sprite& art, std::string name, int amount) const;
};

/// The draw of the counter chest that was last opened. Videos buy other draws in its place.
class ShowItemInChestOldCommand final : public ShowItemsCommand {
public:
    static constexpr int rerollsPerChest = 3;

    Handle<SceneObject> buttonReRoll;

    Routine Action() override;
    void ShowRewardedAdAndReRoll();

    void OnDisable() override;

private:
    void ShowDraw(const ChestModel& chest);
    void HandleShowResult(ShowResult result);
    Routine ReRoll();
    void EndReRolls();

    int rerollCount = 0; ///< Those that are left.
    RoutineHandle reroll;
};

/// Announces a chest that the player has just received, and flies it to where it is kept.
class NewChestAlertCommand final : public CommandBase {
public:
    Handle<SceneObject> panelChestAlert;
    Handle<Image> chest;
    Handle<SceneObject> chestTarget;
    Handle<ChestRarityToSprite> chestRarity;
    Handle<SceneObject> textNewChest;

    Routine Action() override;
    void HideAlert() const { panelChestAlert->SetActive(false); }

    void OnCreate() override;

private:
    Routine Announce();

    Vec2 chestStartPos{};
    Vec3 chestScale{};
};

} // namespace scrimo
