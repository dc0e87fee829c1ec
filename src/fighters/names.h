#pragma once

#include "engine/scene/scene_object.h"

#include <string_view>

namespace scrimo {

namespace layers {
/// Fighters, and whatever else blows, beams and blasts must find: pickups, projectiles, skill hazards.
inline constexpr Layer player{1};
/// Bodies that only the stage can touch: the dead, the rolling, orbs.
inline constexpr Layer playerDead{2};
/// Sensors that meet nothing but `player`.
inline constexpr Layer onlyPlayerSensor{3};
/// A twin of the floor that touches nothing; rays find it to place things on the ground.
inline constexpr Layer ground{4};
} // namespace layers

/// Tells the current world's physics which layers meet. Every fighter calls it as it is created.
void SetUpBattleLayers();

namespace tags {
inline constexpr char player[] = "Player"; ///< A fighter that a human steers.
inline constexpr char ai[] = "AI";
inline constexpr char projectile[] = "Projectile";
inline constexpr char checkHit[] = "CheckHit"; ///< A sensor, which never takes a hit in place of its owner.
inline constexpr char deadZone[] = "DeadZone";
} // namespace tags

inline bool IsTaggedFighter(const SceneObject& object) { return object.tag == tags::player || object.tag == tags::ai; }

namespace pools {
inline constexpr char battleObjects[] = "BattleObjects";
inline constexpr char fx[] = "FX";
} // namespace pools

/// A fighter's object is named after its slot.
namespace slots {
inline constexpr char player1[] = "Player1";
inline constexpr char player2[] = "Player2";
inline constexpr char ai[] = "AI";
} // namespace slots

/// The second colouring of every hero's figure, which tells apart a hero on two sides of a battle.
inline constexpr char alternateLook[] = "alternate";

} // namespace scrimo
