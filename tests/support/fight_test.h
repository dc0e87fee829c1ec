#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "fighters/mana_controller.h"
#include "fighters/player_control.h"
#include "support/world_test.h"

namespace scrimo {

struct Entrant {
    std::string hero = "Pelorin";
    int team = 0;
    Vec3 position{};
    float facing = 1;     ///< Along x.
    bool isHuman = false; ///< Tagged "Player" rather than "AI".
};

/// A test with real fighters on a wide floor whose top is at y = 0. There is no battle logic, camera or hit-stop.
class FightTest : public WorldTest {
protected:
    static constexpr float fullHealth = 500;
    static constexpr float attack = 10;
    static constexpr float floorReach = 30; ///< From the origin to each edge.

    FightTest();

    /// A fighter with full mana that does not refill, which has had a frame to start. As in a battle, it passes
    /// through the other fighters.
    PlayerControl& Enter(const Entrant& entrant);
    /// Takes an item from the pool of battle objects, and gives it a frame to start.
    SceneObject& Drop(const Template& item, Vec3 position);

    /// The name of its animator's state, without the layer: "Idle", "Attack.Light1".
    static std::string StateOf(const PlayerControl& fighter);
    static float DamageTaken(const PlayerControl& fighter) { return fullHealth - fighter.hitObject->m_CurrentHealth; }
    /// Runs until the fighter is in that state, and tells whether it got there in time.
    bool Reaches(const PlayerControl& fighter, std::string_view state, float limitSeconds = 5);
};

} // namespace scrimo
