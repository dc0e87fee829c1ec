#pragma once

#include "battle/camera/camera_group_interface.h"
#include "battle/logic/death_match_game_logic.h"
#include "content/battle/announcer.h"
#include "content/battle/hud.h"
#include "content/battle/leave_battle.h"

namespace scrimo {

/// The one way out of a scene. However many ask, it is taken once.
class SceneExit final : public Component {
public:
    void GoTo(const std::string& sceneName);

private:
    bool isTaken = false;
};

/// What every battle scene has besides its stage and its rules.
struct BattleSet {
    SceneObject& hud; ///< A screen whose controls the keys do not select.
    LeftRightHud& cards;
    SceneObject& touchControls;
    Announcer& announcer;
    CameraGroupInterface& cameraGroup;
    LeaveBattle& leave; ///< It leads to the menu.
    SceneExit& exit;
};

/// Gives a battle logic its cameras, battle time, HUD, controls, music, rest zone, the floor under the stage and six
/// spawn points: three on the left and three on the right.
BattleSet AddBattleSet(Scene& scene, BaseGameLogic& logic);

/// As `AddBattleSet`, with what a fight to the finish adds: the computer's trees, the call to fight, and the dance.
BattleSet AddMatchSet(Scene& scene, DeathMatchGameLogic& logic);

/// Stands an item at each of those points of the floor, given as (x, z).
void PlaceItems(Scene& scene, const Template& item, std::initializer_list<Vec2> points);

/// Adds the banner that tells who has won, and returns the event that it raises when it has been seen.
Event<>& AddResultBanner(const BattleSet& set, DeathMatchGameLogic& logic);

} // namespace scrimo
