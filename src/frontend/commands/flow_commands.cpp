/*
 * Wraps navigation, waits and ads as steps of a chain. The instant commands pass a request to a
 * manager and are done, while the others poll or sleep across frames before they call `Done`.
 * Routing and highlighting both read the last play mode from `StrSelectPlayMode`.
 */
#include "frontend/commands/flow_commands.h"

#include "core/records/prefs.h"
#include "core/startup/game_manager.h"
#include "core/startup/scrimo3_main.h"
#include "frontend/router/ui_manager.h"
#include "frontend/screens/play/play_mode.h"

namespace scrimo {

void LoadSceneCommand::Perform() { GameManager::Instance().LoadScene(sceneName, mode); }

void LoadSceneWithTransitionCommand::Perform() { GameManager::Instance().LoadSceneWithTransition(sceneName); }

Routine WaitForEventCommand::Action() {
    // Clearing the flag and replacing the old trigger makes a repeated run wait for a new event,
    // with a single binding.
    trigged = false;
    if (trigger) {
        trigger->Remove();
    }
    trigger = target->Add<EventTrigger>();
    trigger->On(eventID).Bind(*this, &WaitForEventCommand::OnTrigged);
    // The runner stops this routine when the command is destroyed, before it is resumed again.
    while (!trigged) {
        co_await NextFrame();
    }
    Done();
}

Routine WaitForSecondCommand::Action() {
    co_await Seconds(seconds);
    Done();
}

void UIRouteCommand::Perform() { UIManager::Instance().Route(path); }

// Sets the inherited `path` from the stored mode, then lets the base class route there. An unknown
// mode is logged and leaves `path` as it was.
void UIRouteToLastPlayModeCommand::Perform() {
    const std::string mode = prefs::GetString(GlobalPrefKey::StrSelectPlayMode);
    if (mode.empty()) {
        path = pathPlayRoot;
    } else if (const auto league = ParseEnum<LeagueName>(mode)) {
        switch (*league) {
        case LeagueName::STANDARD:
            path = pathPvPStandard;
            break;
        case LeagueName::BRAWL:
            path = pathPvpBrawl;
            break;
        case LeagueName::STORY:
            path = pathStory;
            break;
        case LeagueName::ARENA:
            path = pathArena;
            break;
        }
    } else {
        LogError("UIRouteToLastPlayModeCommand Unknow playMode {}", mode);
    }
    UIRouteCommand::Perform();
}

void PushRouteHistoryCommand::Perform() { UIManager::Instance().HistoryPush(); }

void BackRouteHistoryCommand::Perform() { UIManager::Instance().HistoryRouteBack(); }

Routine WaitForMessageBoxCommand::Action() {
    UIManager::Instance().uiMessageBox->Open(message);
    co_await Seconds(duration);
    UIManager::Instance().uiMessageBox->Close();
    Done();
}

Routine CheckPendingAdsCommand::Action() {
    if (prefs::GetInt(GlobalPrefKey::IntPendingInterstitial) > 0) {
        Scrimo3Main::Instance().ShowIntersitial();
        while (!Scrimo3Main::Instance().isInterstitialDone) {
            co_await NextFrame();
        }
        LogInfo("Interstitial done");
        // Settled only after the ad is over, so a command cancelled during the wait still leaves
        // it owing. A count of 3 is paid by one ad, and becomes 0.
        prefs::SetInt(GlobalPrefKey::IntPendingInterstitial, 0);
    }
    Done();
}

void ClearPrefLastPlayModeCommand::Perform() { prefs::SetString(GlobalPrefKey::StrSelectPlayMode, ""); }

// No stored mode removes the highlight, while an unknown one is logged and leaves it unchanged.
void UIHilightLastPlayButton::Perform() {
    const std::string mode = prefs::GetString(GlobalPrefKey::StrSelectPlayMode);
    if (mode.empty()) {
        hilight->Hilight(nullptr);
    } else if (const auto league = ParseEnum<LeagueName>(mode)) {
        hilight->Hilight(*league);
    } else {
        LogError("UIHilightLastPlayButton Unknow playMode {}", mode);
    }
}

} // namespace scrimo
