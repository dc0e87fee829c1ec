/*
 * Releases projectiles at moments set by the fighter's animation. A cast puts its cue flags or
 * props back to their starting state, then hands Follow a callback that answers false while the
 * skill is under way and true once it has succeeded. Within that callback a cue flag makes the
 * throw happen once. Most throws end in the shared Throw helper, whereas the fireball is brought
 * out on one cue and launched on a later one, so its handle must be checked again in between.
 */
#include "skills/casters/projectile_casters.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "skills/lane_slide.h"
#include "skills/projectiles/energy_balls.h"

namespace scrimo {
namespace {

void Throw(const Template& source, const SceneObject& spawnPos, PlayerControl& thrower, std::optional<float> damage) {
    if (SceneObject* thrown = SpawnBattleObject(source, spawnPos.Position(), LookRotation(thrower.FacingDirection()))) {
        // Without a value no damage message goes out, and the projectile keeps the strength of its
        // template. The launch message comes last, so the strength is already set when the flight
        // begins.
        if (damage) {
            thrown->Send(Projectile::setDamageMessage, *damage);
        }
        thrown->Send(Projectile::launchMessage, thrower);
    }
}

} // namespace

void ThrowingCaster::Spawn() const { Throw(projectileTemplate, *spawnPos, Fighter(), skillDamage); }

void SpawnProjectile::SpawnAt(const SceneObject& spawnPos) const {
    Throw(projectileTemplate, spawnPos, *playerControl, std::nullopt);
}

Routine SpawnProjectile2::CastingSkill() {
    constexpr float slideRate = 5;
    isSpawnProjectile = false;
    return Follow([this, slide = LaneSlide(Fighter())] {
        // Once the throw is made, this branch takes over: no second throw and no more sliding,
        // only the wait for the final state to reach the success time, halfway at the default 0.5.
        if (isSpawnProjectile) {
            return StateId() == finalStateId && NormalizedTime() >= successStateNormalizeTime;
        }
        if (!OwnsState(StateId())) {
            return false;
        }
        if (TakesCue(isSpawnProjectile)) {
            Spawn();
        } else {
            slide.Advance(slideRate);
        }
        return false;
    });
}

void OrbixCaster::ActivateEffect() {
    Spawn();
    isSpawnBall = true;
}

Routine OrbixCaster::CastingSkill() {
    // A flag left over from the previous cast would end this one before the clip calls
    // ActivateEffect.
    isSpawnBall = false;
    return Follow([this] { return isSpawnBall; });
}

Routine PexilGunCaster::CastingSkill() {
    isShowGun = isSpawnProjectile = false;
    gunAnimator->Object().SetActive(false);
    return Follow([this] {
        if (TakesCueIn(drawState, isShowGun)) {
            gunAnimator->Object().SetActive(true);
            gunAnimator->SetTrigger("isStart");
        }
        // The shot needs the gun to be out, so a cast that enters the fire state without having
        // passed the draw cue never fires.
        if (isShowGun && TakesCueIn(fireState, isSpawnProjectile)) {
            Spawn();
        }
        if (!isShowGun || !HasPassed(fireState, 0.8f)) {
            return false;
        }
        gunAnimator->SetTrigger("isEnd");
        return true;
    });
}

void PexilGunCaster::OnSkillEnd() { gunAnimator->Object().SetActive(false); }

// The worn blade

Routine SpawnGlaivor::CastingSkill() {
    ShowBlade(1, 1);
    return Follow([this] {
        const float windUp = SpecialDoDamage();
        if (windUp < 1) {
            // The rim bias falls twice as fast as the wind-up rises: 0 gives 1, 0.5 gives 0, and
            // just below 1 it is almost -1.
            ShowBlade(1, 1 - 2 * windUp);
            return false;
        }
        curHideDuration = 0;
        talvineRenderer->Object().SetActive(false);
        Spawn();
        return true;
    });
}

// Takes one step per frame through a fixed sequence: wait out the hide time, show the blade at
// alpha 0 and bias -1, fade alpha in at 3 per second (about a third of a second), then raise the
// bias to 1 at 2.5 per second (0.8 seconds).
void SpawnGlaivor::OnFrame() {
    constexpr float fadeRate = 3;
    constexpr float coolingRate = 2.5f;
    if (curHideDuration < glaivorHideDuration) {
        curHideDuration += frameTime;
    } else if (!talvineRenderer->Object().IsActiveSelf()) {
        ShowBlade(0, -1);
    } else if (talvineColor.a < 1) {
        ShowBlade(MoveTowards(talvineColor.a, 1, fadeRate * frameTime), currentBias);
    } else if (currentBias < 1) {
        ShowBlade(1, MoveTowards(currentBias, 1, coolingRate * frameTime));
    }
}

void SpawnGlaivor::ShowBlade(float alpha, float bias) {
    talvineColor.a = alpha;
    currentBias = bias;
    talvineRenderer->Object().SetActive(true);
    talvineRenderer->block.color = talvineColor;
    talvineRenderer->block.rimBias = currentBias;
}

// The fireball

Routine VoskFireballCaster::CastingSkill() {
    SetShown(eventSound, true);
    projectile = nullptr;
    isSpawnFireball = false;
    return Follow([this, slide = LaneSlide(Fighter())] {
        if (StateId() != conjureState) {
            return false;
        }
        if (SpecialDoDamage() >= 2) {
            if (BasicEnergyBallLF* fireball = Hanging()) {
                fireball->Launch(Fighter());
            }
            return true;
        }
        if (TakesCue(isSpawnFireball)) {
            Conjure();
        } else if (!isSpawnFireball) {
            slide.Advance();
        }
        return false;
    });
}

void VoskFireballCaster::Conjure() {
    if (const SceneObject* fireball = SpawnHere(voskFireball)) {
        projectile = fireball->Require<BasicEnergyBallLF>();
        projectile->SetCaster(Fighter());
        projectile->SetDamage(skillDamage);
    }
}

BasicEnergyBallLF* VoskFireballCaster::Hanging() const {
    // A set handle is not enough: the ball may have ended, been launched, or belong to another
    // caster by now, and then this skill must neither launch nor remove it.
    const bool hangs =
        projectile && projectile->IsRunning() && !projectile->isLaunch && projectile->caster == &Fighter();
    return hangs ? projectile.Get() : nullptr;
}

void VoskFireballCaster::OnSkillEnd() {
    SetShown(eventSound, false);
    // A launched ball no longer counts as hanging and flies on, while one still waiting when the
    // skill ends is removed with it.
    if (BasicEnergyBallLF* fireball = Hanging()) {
        fireball->Despawn();
    }
}

} // namespace scrimo
