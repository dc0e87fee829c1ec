#pragma once

#include "engine/math/vector.h"
#include "engine/scene/handle.h"

#include <string_view>

namespace scrimo {

class SceneObject;

/// The kind of thing that dealt a hit.
enum class DamageFrom {
    SELF, ///< What an object does to itself: wear, being used up, a timed end.
    LIGHT,
    HARD,
    THROW,
    COUNTER, ///< Also how barriers act on projectiles.
    POP,     ///< The uppercut.
    PROJECTILE,
    SLIP,
    EXPLODE,
    DEAD_FLOOR,
    RESET_FLOOR,
    MESKO_FLAME,
    SPARK,
    ABSORB,
    FIREWALL,
    CROSS,
    FROST
};

std::string_view NameOf(DamageFrom source);

/// The codes from which a fighter's animator picks its reaction. Clips carry them as plain numbers.
struct HitDirection {
    static constexpr int Plain = 0;
    static constexpr int Flinch = 1;
    static constexpr int FlinchLow = 11;
    /// Anything above this frees a fighter from a cross, and launches one that has no health left.
    static constexpr int LastMild = 12;
    static constexpr int Slip = 555;
    /// From here on, a hit that kills is a finishing blow.
    static constexpr int KnockedBack = 900;
    static constexpr int Blasted = 901;
    static constexpr int BlownAway = 906;
    static constexpr int Launched = 911;
};

struct DownType {
    static constexpr int NoReaction = -1; ///< For damage over time; any negative value does the same.
    static constexpr int None = 0;
    static constexpr int FromFront = 1;
    static constexpr int FromBehind = 2;
    static constexpr int Heavy = 3;
};

/// The state id outside the animator states that carry one, and of hits that come from no such state.
inline constexpr int noStateId = -1;

/// Everything about one hit, as it is handed to `HitAbleObject::TakeDamage`.
struct Hit {
    float damage = 0;
    Handle<SceneObject> attacker{};         ///< What dealt it: a fighter, hit box, projectile, floor.
    Handle<SceneObject> attackerInCharge{}; ///< Who is credited with it.
    Vec3 damageForce{};
    int hitDirVal = HitDirection::Plain;
    int downTypeVal = DownType::None;
    DamageFrom damageFrom = DamageFrom::SELF;
    int attackStateId = noStateId;
    bool guardBreakAttack = false;
    bool inIsEffectTimeScale = true; ///< It may cause hit-stop or slow motion.
};

/// A fighter's own strike on its way to the victim. Melee skills may rewrite it.
struct Blow {
    float damage = 0;
    Vec3 damageForce{};
    int hitDirVal = HitDirection::Plain;
    int downTypeVal = DownType::None;
    DamageFrom damageFrom = DamageFrom::LIGHT;
    int attackStateId = noStateId;
    bool guardBreakAttack = false;
};

} // namespace scrimo
