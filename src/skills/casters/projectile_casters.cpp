#include "skills/casters/projectile_casters.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "skills/lane_slide.h"
#include "skills/projectiles/energy_balls.h"

namespace scrimo {
namespace {

void Throw(const Template& source, const SceneObject& spawnPos, PlayerControl& thrower, std::optional<float> damage) {
    if (SceneObject* thrown = SpawnBattleObject(source, spawnPos.Position(), LookRotation(thrower.FacingDirection()))) {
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
    isSpawnProjectile_ = false;
    return Follow([this, slide = LaneSlide(Fighter())] {
        if (isSpawnProjectile_) {
            return StateId() == finalStateId && NormalizedTime() >= successStateNormalizeTime;
        }
        if (!OwnsState(StateId())) {
            return false;
        }
        if (TakesCue(isSpawnProjectile_)) {
            Spawn();
        } else {
            slide.Advance(slideRate);
        }
        return false;
    });
}

void OrbixCaster::ActivateEffect() {
    Spawn();
    isSpawnBall_ = true;
}

Routine OrbixCaster::CastingSkill() {
    isSpawnBall_ = false;
    return Follow([this] { return isSpawnBall_; });
}

Routine PexilGunCaster::CastingSkill() {
    isShowGun_ = isSpawnProjectile_ = false;
    gunAnimator->Object().SetActive(false);
    return Follow([this] {
        if (TakesCueIn(drawState, isShowGun_)) {
            gunAnimator->Object().SetActive(true);
            gunAnimator->SetTrigger("isStart");
        }
        if (isShowGun_ && TakesCueIn(fireState, isSpawnProjectile_)) {
            Spawn();
        }
        if (!isShowGun_ || !HasReached(fireState, 0.8f)) {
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
            ShowBlade(1, 1 - 2 * windUp);
            return false;
        }
        curHideDuration_ = 0;
        talvineRenderer->Object().SetActive(false);
        Spawn();
        return true;
    });
}

void SpawnGlaivor::OnFrame() {
    constexpr float fadeRate = 3;
    constexpr float coolingRate = 2.5f;
    if (curHideDuration_ < glaivorHideDuration) {
        curHideDuration_ += frameTime;
    } else if (!talvineRenderer->Object().IsActiveSelf()) {
        ShowBlade(0, -1);
    } else if (talvineColor_.a < 1) {
        ShowBlade(MoveTowards(talvineColor_.a, 1, fadeRate * frameTime), currentBias_);
    } else if (currentBias_ < 1) {
        ShowBlade(1, MoveTowards(currentBias_, 1, coolingRate * frameTime));
    }
}

void SpawnGlaivor::ShowBlade(float alpha, float bias) {
    talvineColor_.a = alpha;
    currentBias_ = bias;
    talvineRenderer->Object().SetActive(true);
    talvineRenderer->block.color = talvineColor_;
    talvineRenderer->block.rimBias = currentBias_;
}

// The fireball

Routine VoskFireballCaster::CastingSkill() {
    SetShown(eventSound, true);
    projectile_ = nullptr;
    isSpawnFireball_ = false;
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
        if (TakesCue(isSpawnFireball_)) {
            Conjure();
        } else if (!isSpawnFireball_) {
            slide.Advance();
        }
        return false;
    });
}

void VoskFireballCaster::Conjure() {
    if (const SceneObject* fireball = SpawnHere(voskFireball)) {
        projectile_ = fireball->Require<BasicEnergyBallLF>();
        projectile_->SetCaster(Fighter());
        projectile_->SetDamage(skillDamage);
    }
}

BasicEnergyBallLF* VoskFireballCaster::Hanging() const {
    const bool hangs =
        projectile_ && projectile_->IsRunning() && !projectile_->isLaunch && projectile_->caster == &Fighter();
    return hangs ? projectile_.Get() : nullptr;
}

void VoskFireballCaster::OnSkillEnd() {
    SetShown(eventSound, false);
    if (BasicEnergyBallLF* fireball = Hanging()) {
        fireball->Despawn();
    }
}

} // namespace scrimo
