#pragma once

#include "core/records/chests.h"
#include "core/records/prefs.h"
#include "frontend/commands/command.h"
#include "services/ads/ad_screen.h"

// The commands that unlock and pay chests. Each takes the price and hands over the goods in one frame.
namespace scrimo {

class PanelBuyChestShopConfirm;

/// The type that a screen has chosen under that key. Logs an error when there is none, or it is no member.
template <NamedEnum Type> std::optional<Type> ExpectChosenType(GlobalPrefKey key) {
    const std::string name = prefs::GetString(key);
    const std::optional<Type> type = ParseEnum<Type>(name);
    if (name.empty()) {
        LogError("{} is null or empty", EnumName(key));
    } else if (!type) {
        LogError("{} is no type of chest: {}", EnumName(key), name);
    }
    return type;
}

/// Pays a chest, and leaves it under "StrLastOpenChestSlot" for the commands that present it.
class ClaimCommand : public CommandBase {
public:
    /// There is nothing to present, so the rest of the chain had best be dropped.
    Event<> eventNothingClaimed;

protected:
    void Finish(const std::optional<ChestSlot>& claimed);
};

/// A new chest of the player's arena, of the type that was chosen in the shop.
class ClaimChestShopCommand final : public ClaimCommand {
public:
    /// The dialog whose order pays for it. Without one the chest is a gift.
    Handle<PanelBuyChestShopConfirm> order;

    Routine Action() override;
};

/// Which timed slot a command acts on.
struct ChestSlotChoice {
    bool isLoadSlotIndexFromPref = false;
    int slotIndex = -1;

    int ChooseSlot();
};

/// Claims a chest whose timer has run out.
class OpenAndClaimChestSlotCommand final : public ClaimCommand, public ChestSlotChoice {
public:
    Routine Action() override;
};

/// Starts the timer of a locked chest.
class UnlockChestSlotCommand final : public InstantCommand, public ChestSlotChoice {
protected:
    void Perform() override;
};

/// Claims a chest at once, for the gems that the rest of its wait is worth.
class UnlockNowChestSlotCommand final : public ClaimCommand, public ChestSlotChoice {
public:
    Routine Action() override;
};

/// Claims the chosen free chest if it is ready.
class OpenAndClaimFreeChestCommand final : public ClaimCommand {
public:
    bool isShowAdsFirst = false; ///< Only after a video that was watched to its end.

    Routine Action() override;

private:
    Routine WatchVideo();

    FreeChestType freeChestType = FreeChestType::FreeDiamondWithAds;
    ShowResult adsResult = ShowResult::Failed; ///< Also when no video was ready.
    bool isAdsDone = false;
};

/// Opens an owned chest: credits a draw, and leaves it under "StrLastOldChestModel".
class OpenOldChestCommand final : public InstantCommand {
public:
    ChestType chestType = ChestType::Rare;
    bool isLoadChestTypeFromPref = true;

    /// Swaps the stored draw for another of its type, in the profile too. None when no draw is stored.
    static std::optional<ChestModel> ReRoll();

protected:
    void Perform() override;
};

} // namespace scrimo
