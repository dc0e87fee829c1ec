/*
 * Helpers that skills share: they spawn from the battle pool, list enemies, deal hits in the
 * fighter's name and act once per animation cue.
 */
#include "skills/skill.h"

#include "engine/scene/pool.h"
#include "fighters/names.h"

namespace scrimo {

SceneObject* SpawnBattleObject(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    return source ? &PoolNamed(pools::battleObjects).Spawn(source, position, rotation, parent) : nullptr;
}

void SetShown(SceneObject* part, bool isShown) {
    if (part != nullptr) {
        part->SetActive(isShown);
    }
}

std::vector<PlayerControl*> ActiveEnemiesOf(const PlayerControl& fighter) {
    auto enemies = PlayerControl::ListActivePlayer();
    std::erase_if(enemies, [&fighter](const PlayerControl* other) { return fighter.IsSameTeam(*other); });
    return enemies;
}

// The flag is set only once the cue has reached 1, because the first test cuts the second short.
// The caller must clear it before the next cast.
bool Skill::TakesCue(bool& hasActed) const { return SpecialDoDamage() >= 1 && !std::exchange(hasActed, true); }

void Skill::Strike(HitAbleObject& victim, Hit hit) const {
    // Whatever attacker the caller filled in is overwritten.
    hit.attacker = Object();
    hit.attackerInCharge = Fighter().Object();
    victim.TakeDamage(hit);
}

SceneObject* Skill::SpawnHere(const Template& source) const {
    return SpawnBattleObject(source, Position(), Object().Rotation());
}

} // namespace scrimo
