#pragma once

#include "core/profile/model_observer.h"
#include "core/profile/user_game_model.h"

#include <map>

namespace scrimo {

/// Owns the live profile. Each frame it finishes the chest timers that have run out and, when the profile has
/// changed, saves it and tells its observers.
class UserAccountModel final : public ModelObservable {
public:
    bool isInit = false;
    bool isCloudSyncComplete = false; ///< Until then `gameModel` is a blank that must never be saved.
    UserGameModel gameModel;
    std::map<FreeChestType, ChestSlot*> dictFreeChest; ///< Points into `gameModel`.

    bool CheckValueChange() override;

    void OnStart() override;
    /// Early, so that no screen sees a timer that has run out.
    void OnEarlyFrame() override { FinishChestTimers(); }
    /// Late, so that a change is saved together with the preferences that the same frame has written.
    void OnLateFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override { SaveIfUnsaved(); }

private:
    void FinishChestTimers();
    void Save();
    void SaveIfUnsaved();

    bool isNotSaveAtFirst = true; ///< The first change is the load itself.
    std::optional<UserGameModel> lastGameModel;
    std::optional<UserGameModel> savedGameModel;
};

/// The main singleton's account.
UserAccountModel& TheAccount();
inline UserGameModel& TheProfile() { return TheAccount().gameModel; }

/// The base of whatever shows the profile: it is redrawn when created, when enabled and after every change.
/// A class that overrides `OnCreate` or `OnEnable` calls the base's.
class AccountObserver : public ModelObserver {
public:
    Handle<UserAccountModel> userAccount;

    void OnCreate() override;
    void OnEnable() override { ReObserve(); }
    void OnModelChange(ModelObservable& model) final;

protected:
    virtual void Redraw(UserGameModel& profile) = 0;
};

} // namespace scrimo
