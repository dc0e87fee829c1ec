/*
 * Plays the tutorial as one routine: Teach makes the practice fighter, holds it still, and then
 * awaits the lessons in list order. RunLesson switches a lesson on and returns when it is both won
 * and closed. Deaths and falls arrive apart from that routine, so a respawn does not restart the
 * lesson.
 */
#include "battle/tutorial/tutorial_game_logic.h"

#include "battle/tutorial/tutorial_control_base.h"
#include "core/profile/user_account_model.h"
#include "engine/input/input.h"
#include "fighters/mana_controller.h"
#include "fighters/player_control.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float practiceManaPerSecond = 20;

} // namespace

void TutorialGameLogic::SaveTutorialEverPlay() { TheProfile().isEverplayTutorial = true; }

void TutorialGameLogic::TutorialAnalyticStart(const std::string& name) { TheServices().analytics.TutorialStart(name); }

void TutorialGameLogic::TutorialAnalyticComplete(const std::string& name) {
    TheServices().analytics.TutorialComplete(name);
}

void TutorialGameLogic::TutorialSkip() { TheServices().analytics.TutorialSkip(); }

Routine TutorialGameLogic::Teach() {
    tutorialPlayerControl = CreateChracter(tutorialPlayer, listSpawnpoint.front());
    co_await NextFrame();
    tutorialPlayerControl->manaController->regenPerSec = practiceManaPerSecond;
    SetControlOfAll(false);
    co_await Seconds(holdBeforeFight);
    SetControlOfAll(true);
    TutorialAnalyticStart("TutorialScene");
    eventInitPlayerDone.Raise();

    // The index is a member, so it names the running lesson throughout and equals the list's size
    // at the end.
    for (; tutorialIndex < listTutorial.size(); ++tutorialIndex) {
        co_await RunLesson(listTutorial[tutorialIndex]);
    }
    LogInfo("all tutorial done!");
    isGameEnd = true;
    eventEndGame.Raise();
}

Routine TutorialGameLogic::RunLesson(Handle<TutorialControlBase> lesson) {
    lesson->Object().SetActive(true);
    // Success alone is not enough: the object stays active until the lesson is closed, and the
    // next must not start beneath it. A failed lesson keeps the loop waiting too.
    while (lesson->state != TutorialControlState::Success || lesson->Object().IsActive()) {
        co_await NextFrame();
        if (PerWorld<Input>().KeyPressed("Q")) {
            lesson->StopTutorial();
        }
    }
}

void TutorialGameLogic::OnPlayerDespawnProcess(PlayerControl& despawnPlayer) {
    // Other fighters, such as a lesson's dummies, are not brought back here.
    if (&despawnPlayer == tutorialPlayerControl) {
        Start(DelayRespawnPlayer(despawnPlayer, listSpawnpoint.front(), respawnDelay));
    }
}

void TutorialGameLogic::OnPlayerFallResetProcess(PlayerControl& fallPlayer) {
    Start(DelayResetFromFall(fallPlayer, RandomSpawnPoint()));
}

} // namespace scrimo
