/*
 * Plays a fighter by posting keyboard events at a fixed interval. Each reaction takes the enemy
 * position noted at the one before, turns it into an offset from the fighter, and sets the walking
 * keys or taps an attack.
 */
#include "drive/newcomer.h"

#include "engine/input/input.h"
#include "fighters/player_control.h"

namespace scrimo::drive {
namespace {

constexpr float reactionTime = 0.2f;
constexpr float reach = 1.7f;
constexpr float laneWidth = 0.6f;

std::optional<Vec3> NearestEnemy(const PlayerControl& self) {
    std::optional<Vec3> nearest;
    for (const PlayerControl* other : PlayerControl::ListActivePlayer()) {
        if (!self.IsSameTeam(*other) &&
            (!nearest || Distance(other->Position(), self.Position()) < Distance(*nearest, self.Position()))) {
            nearest = other->Position();
        }
    }
    return nearest;
}

} // namespace

void Newcomer::OnStart() {
    Every(reactionTime, reactionTime, [this] { React(); });
}

void Newcomer::React() {
    // The exchange stores the new sighting and hands back the previous one, so the fighter acts on
    // news 0.2 seconds old. The first reaction has no enemy to go by.
    const std::optional<Vec3> enemy = std::exchange(enemySeenAt_, NearestEnemy(Require<PlayerControl>()));
    const Vec3 offset = enemy ? *enemy - Position() : Forward();
    // An enemy within reach but behind still makes it walk, which turns it round: at offset -1
    // while facing right, A goes down.
    const bool walks = std::abs(offset.x) > reach || Sign(offset.x) != Sign(Forward().x);
    const bool isInLane = std::abs(offset.z) <= laneWidth;

    Input& input = PerWorld<Input>();
    // All four keys are posted each time, so one held since the last reaction is let go once it no
    // longer applies.
    input.Post(KeyEvent{"D", walks && offset.x > 0});
    input.Post(KeyEvent{"A", walks && offset.x < 0});
    input.Post(KeyEvent{"W", !isInLane && offset.z > 0});
    input.Post(KeyEvent{"S", !isInLane && offset.z < 0});
    if (enemy && isInLane && !walks) {
        static constexpr std::array keys{"J", "J", "J", "J", "J", "K", "K", "K", "U", "I"};
        const char* key = keys[whim_.Index(keys.size())];
        input.Post(KeyEvent{key, true});
        input.Post(KeyEvent{key, false});
    }
}

} // namespace scrimo::drive
