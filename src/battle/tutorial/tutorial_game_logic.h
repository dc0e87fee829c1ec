#pragma once

#include "battle/logic/base_game_logic.h"

namespace scrimo {

class TutorialControlBase;

/// Gives the player one practice fighter and plays a list of lessons. The key Q skips the one that is running.
class TutorialGameLogic final : public BaseGameLogic {
public:
    PlayerInGame tutorialPlayer;
    std::vector<Handle<TutorialControlBase>> listTutorial; ///< In playing order, each on an inactive object.

    Handle<PlayerControl> tutorialPlayerControl;
    std::size_t tutorialIndex = 0;

    static void SaveTutorialEverPlay();
    static void TutorialAnalyticStart(const std::string& name);
    static void TutorialAnalyticComplete(const std::string& name);
    static void TutorialSkip();

    void OnStart() override { Start(Teach()); }

private:
    void OnPlayerDieProcess(PlayerControl& /*diePlayer*/) override {}
    void OnPlayerDespawnProcess(PlayerControl& despawnPlayer) override;
    void OnPlayerFallResetProcess(PlayerControl& fallPlayer) override;

    Routine Teach();
    static Routine RunLesson(Handle<TutorialControlBase> lesson);
};

} // namespace scrimo
