/*
 * Runs a small state machine from set-up through play to game over or stage clear, one step per
 * frame. Init collects the tagged fighters, PLAY waits until none of them is alive, and OVER fades
 * in the dark screen until a key reloads the scene. OnFrame works out isEnter before the state's
 * own code, which does its one-time work on it.
 */
#include "battle/logic/game_logic_state.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {

void GameLogicState::ChangeState(GameState s) {
    // Asking for the current state again changes nothing, so its time runs on.
    if (std::exchange(state, s) != s) {
        stateTime = 0;
        isLeave = true;
    }
}

void GameLogicState::OnFrame() {
    isLeave = false;
    isEnter = std::exchange(lastState, state) != state;
    switch (state) {
    case GameState::ZERO:
        ChangeState(GameState::INIT);
        break;
    case GameState::INIT:
        Init();
        break;
    case GameState::PLAY:
        // A fighter that no longer exists counts as dead.
        if (std::ranges::all_of(listPlayer,
                                [](const PlayerControl* each) { return each == nullptr || each->IsDie(); })) {
            ChangeState(GameState::OVER);
        }
        break;
    case GameState::OVER:
        ShowGameOver();
        break;
    case GameState::WIN:
        if (isEnter) {
            stageClear->SetActive(true);
        }
        break;
    }
    stateTime += frameTime;
}

void GameLogicState::Init() {
    darkscreenColor = darkscreen->color;
    listPlayer.clear();
    for (PlayerControl* fighter : FindAll<PlayerControl>()) {
        if (fighter->Object().tag == tags::player) {
            listPlayer.emplace_back(fighter);
        }
    }
    ChangeState(GameState::PLAY);
}

void GameLogicState::ShowGameOver() const {
    constexpr float leastShowTime = 0.2f;
    if (isEnter) {
        darkscreen->color = darkscreenColor.WithAlpha(0);
        darkscreen->Object().SetActive(true);
        gameOver->SetActive(true);
    }
    darkscreen->color = Lerp(darkscreen->color, darkscreenColor, frameTime);
    // A key pressed in the first 0.2 seconds is ignored, so one meant for the fight does not
    // restart the scene.
    if (stateTime >= leastShowTime && PerWorld<Input>().AnyPressed()) {
        TheWorld().scenes.Load(TheWorld().scenes.Active().Name());
    }
}

} // namespace scrimo
