#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace scrimo {

class Image;
class PlayerControl;

enum class GameState { ZERO, INIT, PLAY, OVER, WIN };

/// The smallest rules of a battle, for a scene without a battle logic: it is over when all fighters tagged "Player"
/// are dead, and then a key starts the scene again. The scene says when it is won.
class GameLogicState final : public Component {
public:
    Handle<Image> darkscreen; ///< Fades in to its own colour when the game is over.
    Handle<SceneObject> gameOver;
    Handle<SceneObject> stageClear;

    GameState state = GameState::ZERO;
    bool isEnter = false; ///< In the first frame of a state.
    bool isLeave = false; ///< From a change of state until the next frame.
    float stateTime = 0;

    void ChangeState(GameState s);
    void DoStageClear() { ChangeState(GameState::WIN); }

    void OnFrame() override;

private:
    void Init();
    void ShowGameOver() const;

    GameState lastState = GameState::ZERO;
    std::vector<Handle<PlayerControl>> listPlayer;
    Color darkscreenColor;
};

} // namespace scrimo
