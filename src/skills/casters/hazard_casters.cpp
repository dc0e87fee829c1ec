/*
 * Leaves things in the arena: each cast follows its animation to a given moment and then spawns an
 * object or a fighter that carries the skill's strength. The casts that wait for a cue clear their
 * flag first, and the cue sets it, so a cast spawns once. What is spawned is given its damage and
 * its caster here and then acts by itself. If a spawn yields nothing, the setup is skipped and the
 * cast still runs to its end.
 */
#include "skills/casters/hazard_casters.h"

#include "core/tables/character_lookup.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/time/tween.h"
#include "fighters/mana_controller.h"
#include "fighters/movement/limiters.h"
#include "fighters/names.h"
#include "skills/extra_fighters.h"
#include "skills/hazards/barrier.h"
#include "skills/hazards/frost.h"
#include "skills/hazards/morgrath_cross.h"

namespace scrimo {

Routine VoskBarrierCaster::CastingSkill() {
    Fighter().DoStopRun();
    isSpawnBarrier = false;
    return Follow([this] {
        // The frame that takes the cue raises the wall; the others test whether the shove is past
        // nine tenths of its clip.
        if (!TakesCueIn(shoveState, isSpawnBarrier)) {
            return HasPassed(shoveState, 0.9f);
        }
        if (const SceneObject* wall =
                SpawnBattleObject(fxBarrier, Position(), Fighter().animator->Object().Rotation())) {
            auto& barrier = wall->Require<Barrier>();
            barrier.damage = skillDamage;
            barrier.SetCaster(Fighter());
        }
        return false;
    });
}

Routine FrostCaster::CastingSkill() {
    isSpawnFrost = false;
    return Follow([this] {
        // The spawn is evaluated only when the cue is taken. On other frames the pointer is null
        // and just the end of the clip is tested.
        if (const SceneObject* cloud = TakesCueIn(breathState, isSpawnFrost) ? SpawnHere(fxFrostTemplate) : nullptr) {
            auto& breath = cloud->Require<FrostBreath>();
            breath.damagePerSec = skillDamage;
            breath.SetCaster(Fighter(), frostDuration);
        }
        return HasPassed(breathState, 0.9f);
    });
}

Routine CrossCaster::CastingSkill() {
    isSpawnCross = false;
    return Follow([this] {
        // Relies on the mark state having come first, because that is where `crossSpawnPos` is
        // set. The cast ends on the frame the cross goes up, without waiting for the rest of the
        // clip.
        if (StateId() == raiseState && SpecialDoDamage() >= 1) {
            RaiseCross();
            return true;
        }
        if (TakesCueIn(markState, isSpawnCross)) {
            crossSpawnPos = ChooseSpot();
            SpawnBattleObject(fxCrossPreSpawn, crossSpawnPos);
        }
        return false;
    });
}

Vec3 CrossCaster::ChooseSpot() const {
    constexpr float distanceAhead = 3;
    constexpr float probeHeight = 100;
    const Vec3 own = Fighter().Position();
    Vec3 spot = own + Fighter().FacingDirection() * distanceAhead;

    const auto enemies = ActiveEnemiesOf(Fighter());
    const auto distance = [own](const PlayerControl* enemy) { return Distance(own, enemy->Position()); };
    // With no enemies the search returns the end, which has to be ruled out before the distance is
    // read. At the default range of 3, an enemy 2.5 away becomes the spot, while one 3.5 away
    // leaves it straight ahead.
    if (const auto nearest = std::ranges::min_element(enemies, {}, distance);
        nearest != enemies.end() && distance(*nearest) <= castRange) {
        spot = (*nearest)->Position();
    }
    const Ray fromAbove{own + axis::up * probeHeight, axis::down};
    if (const auto ground = PerWorld<Physics>().Raycast(fromAbove, infinity, layers::ground)) {
        spot.y = ground->point.y;
    }
    return spot;
}

// Uses the spot stored at the mark, so the cross rises where the warning showed even if the enemy
// has moved since.
void CrossCaster::RaiseCross() const {
    const Quat towardCamera = Yaw(180) * Fighter().animator->Object().LocalRotation();
    SpawnBattleObject(fxCrossSpawn, crossSpawnPos);
    if (const SceneObject* stand = SpawnBattleObject(crossTemplate, crossSpawnPos, towardCamera)) {
        auto& cross = stand->Require<MorgrathCross>();
        cross.damagePerSec = skillDamage;
        cross.Lunch(Fighter());
    }
}

Routine IllusionCaster::CastingSkill() {
    SetShown(soundEvent, true);
    return Follow([this] {
        const bool isDone = HasPassed(summonState, 0.9f);
        // Being done also ends the cast, so this needs no flag to summon just once. A cast cut
        // short before this point summons nobody.
        if (isDone) {
            Summon();
        }
        return isDone;
    });
}

void IllusionCaster::Summon() const {
    constexpr Vec3 behindTheFighter{0, 0, 0.3f};
    constexpr float stepOutTime = 1.2f;
    auto* battle = FindFirst<ExtraFighters>();
    if (battle == nullptr) {
        return;
    }
    const Vec3 place = Fighter().Position() + behindTheFighter;
    const Vec3 facing = Fighter().FacingDirection();
    PlayerControl& copy =
        battle->AddExtraCharacter("Skorrid", Fighter().hitObject->m_team, place, facing, aicpu_Illusion);
    // The copy appears level with the fighter and slides one step ahead of it. From a fighter at
    // (2, 0, 0) facing +x, it starts at (2, 0, 0.3) and reaches (3, 0, 0.3) after 1.2.
    TweenPosition(copy.Object(), place + facing, stepOutTime);
    copy.animator->CrossFade("New Special.SkorridImageLoading", 0);

    // The strength serves as both health and attack, but health is converted by `InGameHp` while
    // attack is used as it is. The copy regenerates no mana.
    const CharacterAttributeModel stats{.hp = skillDamage, .attack = skillDamage, .mpRegen = 0};
    copy.hitObject->SetMaxHealth(stats.InGameHp());
    copy.attack = stats.attack;
    copy.manaController->regenPerSec = stats.mpRegen;
    // The copy carries its own timer, so its life does not depend on the cast that made it.
    copy.Object().Add<PlayerSelfDestruct>().delay = copyLife;
}

} // namespace scrimo
