/*
 * Runs the checks between the first scene and the menu. Most steps read the player's profile and
 * raise one of two events, while the remote wait polls each frame until values arrive or time runs
 * out. Two steps load scenes instead, and the team step writes missing teams into the profile.
 */
#include "core/startup/startup_checks.h"

#include "core/startup/scrimo3_main.h"

namespace scrimo {

void SceneStartup::OnStart() { TheWorld().scenes.Load("GameManager", LoadMode::Additive); }

void CheckRemoteVariable::OnFrame() {
    if (!isStartWating) {
        return;
    }
    // The arrival is tested before the clock, so values that come in the very frame where the time
    // would run out still count.
    if (remoteVariable->isGetFirstRemoteVale) {
        eventGetFirstRemote.Raise();
        SetEnabled(false);
        return;
    }
    timeout -= frameTime;
    if (timeout <= 0) {
        LogError("Wait Remote Param is Timeout");
        eventTimeout.Raise();
        SetEnabled(false);
    }
}

void CheckStarterHero::OnStart() {
    const UserGameModel& profile = TheProfile();
    // Both must hold: a profile with the flag set but no owned hero among its cards still counts
    // as having no starter.
    const bool hasStarter = profile.isSelectStarter && std::ranges::any_of(profile.cards, &CardModel::IsOwnedHero);
    (hasStarter ? eventAlreadyStarter : eventNoStarter).Raise();
}

void CheckTutorialEverPlay::CheckAndLoadTutorial() {
    const UserGameModel& profile = userAccount ? userAccount->gameModel : TheProfile();
    (profile.isEverplayTutorial ? eventAlreadyPlayTutorial : eventNeverPlayTutorial).Raise();
}

void CheckTutorialEverPlay::OnStart() {
    if (checkWhenStart) {
        CheckAndLoadTutorial();
    }
}

void CheckAndCreateDefaultTeam::CheckPlayerTeam() {
    for (const LeagueName league : {LeagueName::BRAWL, LeagueName::STANDARD, LeagueName::STORY, LeagueName::ARENA}) {
        if (TheProfile().GetTeam(league) == nullptr) {
            CreateAndSetTeam(league);
        }
    }
}

void CheckAndCreateDefaultTeam::CreateAndSetTeam(LeagueName league) {
    LogInfo("Create Default Team for {}", EnumName(league));
    TheProfile().SetTeam(league, TheProfile().CreateDefaultTeam(league));
}

void CheckScrimo3Main::OnCreate() {
    auto* main = FindFirst<Scrimo3Main>();
    if (main != nullptr && main->isFromInitScene) {
        return;
    }
    // A main object without the flag is destroyed before the first scene is requested.
    if (main != nullptr) {
        main->Object().Destroy();
    }
    TheWorld().scenes.Load(initSceneName);
}

} // namespace scrimo
