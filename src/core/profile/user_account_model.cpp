/*
 * Keeps the live profile, its saved copy and its observers in step. Chest timers are finished
 * early in the frame; late in it the profile is compared with the copy last published, and a
 * visible difference leads to a save and a redraw. Changes in unwatched fields wait for the next
 * such save, or for a pause or quit, which compare the whole profile.
 */
#include "core/profile/user_account_model.h"

#include "core/records/file_time.h"
#include "core/records/stored_form.h"
#include "core/save/cloud_profile.h"
#include "core/startup/scrimo3_main.h"

#include <tuple>

namespace scrimo {
namespace {

// What the screens show, and so what counts as a change. The rest is saved along with the next change.

auto WatchedFields(const UserGameModel& p) {
    return std::tie(p.goldAmount, p.diamondAmount, p.currentPlayerExp, p.currentStandardRank,
                    p.currentStandardRankBattle, p.currentBrawlRank, p.currentBrawlRankBattle, p.listUnlockPotrait,
                    p.newCharacterCardsId, p.stamina._currentQuantity, p.isSelectStarter, p.isEverplayTutorial,
                    p.currentPortraitId, p.userName, p.userId, p.countryId, p.rareChestCount, p.epicChestCount,
                    p.legendChestCount, p.isEverViewName, p.countSetTeam, p.currentArenaScore, p.totalObtainChest);
}

bool IsSameCard(const CardModel& a, const CardModel& b) {
    return a.currentLevel == b.currentLevel && a.collectedAmount == b.collectedAmount && a.isUnlock == b.isUnlock;
}

bool IsSameTimer(const ChestSlot& a, const ChestSlot& b) { return a.state == b.state && a.unlockETA == b.unlockETA; }

bool LooksTheSame(const UserGameModel& a, const UserGameModel& b) {
    return WatchedFields(a) == WatchedFields(b) && std::ranges::equal(a.cards, b.cards, IsSameCard) &&
           std::ranges::equal(a.listChestSlot, b.listChestSlot, IsSameTimer) &&
           IsSameTimer(a.chestSlotFreeCharacter, b.chestSlotFreeCharacter) &&
           IsSameTimer(a.chestSlotFreeDiamond, b.chestSlotFreeDiamond) &&
           IsSameTimer(a.chestSlotFreeGold, b.chestSlotFreeGold) &&
           IsSameTimer(a.chestSlotFreeSkill, b.chestSlotFreeSkill);
}

} // namespace

bool UserAccountModel::CheckValueChange() { return !lastGameModel || !LooksTheSame(*lastGameModel, gameModel); }

void UserAccountModel::OnStart() {
    for (const FreeChestType type : freeChestTypes) {
        dictFreeChest[type] = gameModel.FreeChest(type);
    }
    gameModel.UnlockFreePortraits();
    isInit = true;
}

void UserAccountModel::OnLateFrame() {
    if (!CheckValueChange()) {
        return;
    }
    gameModel.currentArenaScore = std::max(0, gameModel.currentArenaScore);
    // The order of the tests matters: the flag is used up only once the sync is complete. The
    // first change after that is published but not saved, and later ones are both.
    if (isCloudSyncComplete && !std::exchange(isNotSaveAtFirst, false)) {
        Save();
    }
    // Copied before publishing, so that a change an observer makes while redrawing is noticed on
    // the next frame.
    lastGameModel = ObjectCopier::Clone(gameModel);
    Publish();
}

void UserAccountModel::OnPause(bool isPaused) {
    if (isPaused) {
        SaveIfUnsaved();
    }
}

void UserAccountModel::FinishChestTimers() {
    // All slots are held against the same moment. A timer that ends exactly then stays locked
    // until a later frame.
    const auto finish = [now = UtcFileTime()](ChestSlot& slot) {
        if (slot.state == ChestSlotState::Unlocking && slot.unlockETA < now) {
            slot.state = ChestSlotState::Unlocked;
        }
    };
    std::ranges::for_each(gameModel.listChestSlot, finish);
    for (const auto& [type, chest] : dictFreeChest) {
        finish(*chest);
    }
}

void UserAccountModel::Save() {
    PerWorld<CloudProfile>().Save(gameModel);
    savedGameModel = gameModel;
}

void UserAccountModel::SaveIfUnsaved() {
    // An empty `savedGameModel` differs from any profile, so if nothing has been saved yet, this
    // saves.
    if (isCloudSyncComplete && savedGameModel != gameModel) {
        Save();
    }
}

UserAccountModel& TheAccount() { return *Scrimo3Main::Instance().userAccount; }

void AccountObserver::OnCreate() { Subscribe(Scrimo3Main::Instance().userAccount); }

void AccountObserver::OnModelChange(ModelObservable& model) {
    userAccount = dynamic_cast<UserAccountModel&>(model);
    Redraw(userAccount->gameModel);
}

} // namespace scrimo
