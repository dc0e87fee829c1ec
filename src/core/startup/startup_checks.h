#pragma once

#include "core/profile/user_account_model.h"
#include "core/startup/remote_tuning_variables.h"

// The steps from the first scene to the menu. Each raises events, and the scenes wire them to the next step.

namespace scrimo {

/// Brings in the scene of the game manager.
class SceneStartup final : public Component {
public:
    void OnStart() override;
};

/// Waits, but not for ever, for the first remote values.
class CheckRemoteVariable final : public Component {
public:
    float timeout = 5; ///< The seconds that are left.
    Handle<RemoteTuningVariables> remoteVariable;
    bool isStartWating = false;
    Event<> eventGetFirstRemote;
    Event<> eventTimeout;

    void StartWaitingRemote() { isStartWating = true; }

    void OnFrame() override;
};

class CheckStarterHero final : public Component {
public:
    Event<> eventNoStarter;
    Event<> eventAlreadyStarter;

    void OnStart() override;
};

class CheckTutorialEverPlay final : public Component {
public:
    bool checkWhenStart = true;
    Handle<UserAccountModel> userAccount; ///< The main singleton's, unless set.
    Event<> eventNeverPlayTutorial;
    Event<> eventAlreadyPlayTutorial;

    void CheckAndLoadTutorial();

    void OnStart() override;
};

class CheckAndCreateDefaultTeam final : public Component {
public:
    /// Gives a default team to every league that has none.
    void CheckPlayerTeam();
    static void CreateAndSetTeam(LeagueName league);
};

/// Sends a scene that was opened without the start-up back to the first scene.
class CheckScrimo3Main final : public Component {
public:
    std::string initSceneName = "Init";

    void OnCreate() override;
};

} // namespace scrimo
