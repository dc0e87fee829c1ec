/*
 * Starts the cloud service and, once it reports that it is ready, fills the shared profile from
 * the loaded save or from starter data. Either way the profile then gets the current tuning, a
 * settled player id and repaired chests. Listeners hear of it last, when the profile is complete.
 */
#include "core/save/check_cloud_save_initial.h"

#include "core/save/cloud_profile.h"
#include "core/save/local_credential.h"
#include "core/startup/remote_tuning_variables.h"
#include "core/startup/scrimo3_main.h"
#include "services/services.h"

namespace scrimo {
namespace {

/// The profile's id wins over the device's, so that a player is the same one everywhere.
void SettlePlayerId(UserGameModel& profile) {
    if (profile.userId.empty() || EqualsIgnoringCase(profile.userId, "TestPlayerID")) {
        profile.userId = local_credential::GetOrCreateLocalPlayerId();
    } else {
        local_credential::SetLocalPlayerId(profile.userId);
    }
}

void RepairChests(UserGameModel& profile) {
    // Only an empty list is filled; one that already has slots keeps its length and contents.
    if (profile.listChestSlot.empty()) {
        profile.listChestSlot.resize(UserGameModel::chestSlotCount);
        LogInfo("Create chest slot");
    }
    for (const FreeChestType type : freeChestTypes) {
        if (profile.FreeChest(type)->state == ChestSlotState::Empty) {
            profile.ResetFreeChest(type);
        }
    }
}

} // namespace

void CheckCloudSaveInitial::OnCreate() {
    TheAccount().isCloudSyncComplete = false;
    auto& cloud = TheServices().cloud;
    // Bound before Initialize(), so that the event is not missed should it be raised during that
    // call.
    cloud.eventInitialized.Bind(*this, &CheckCloudSaveInitial::CloudSaveInitializeComplete);
    cloud.Initialize();
}

void CheckCloudSaveInitial::CloudSaveInitializeComplete() {
    LogInfo("CloudSaveInitializeComplete");
    TheServices().cloud.eventInitialized.Unbind(*this);

    const TuningValues& tuning = RemoteTuningVariables::Values();
    UserGameModel& profile = TheProfile();
    if (auto loaded = PerWorld<CloudProfile>().Load()) {
        profile = std::move(*loaded);
        profile.AddMissingCards();
    } else {
        Scrimo3Main::Instance().InitStarterUserData();
        profile.stamina.SetCurrentQuantity(tuning.StaminaMax);
    }
    // The stored maximum and rate are overwritten at each start, so a tuning change also reaches
    // existing players; their current quantity stays as loaded.
    profile.stamina.maxQuantity = tuning.StaminaMax;
    profile.stamina.refillRate = tuning.StaminaRefillRate;

    SettlePlayerId(profile);
    if (!profile.isSelectStarter) {
        profile.SetUserName(Scrimo3Main::MakeUpPlayerName());
    }
    profile.UpdateCardsTypeAndRarity();
    RepairChests(profile);

    // Set before the event is raised, so listeners that check the flag already find it true.
    TheAccount().isCloudSyncComplete = true;
    eventCloudSaveInitComplete.Raise();
}

} // namespace scrimo
