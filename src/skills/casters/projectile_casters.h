#pragma once

#include "skills/skill.h"

namespace scrimo {

class Animator;
class BasicEnergyBallLF;
class Renderer;

/// A skill that throws one projectile straight along its fighter's facing.
class ThrowingCaster : public Skill {
public:
    Template projectileTemplate;
    Handle<SceneObject> spawnPos;

    /// Throws it, with the skill's strength.
    void Spawn() const;
};

/// The plain projectile skill: it slides into an enemy's lane during the wind-up, and throws on the animation's cue.
class SpawnProjectile2 final : public ThrowingCaster {
public:
    float successStateNormalizeTime = 0.5f;

private:
    Routine CastingSkill() override;

    bool isSpawnProjectile = false;
};

/// Lobs an orb when the clip says so.
class OrbixCaster final : public ThrowingCaster {
public:
    void ActivateEffect();

private:
    Routine CastingSkill() override;

    bool isSpawnBall = false;
};

/// Draws a gun, which has an animator of its own, and fires one shot.
class PexilGunCaster final : public ThrowingCaster {
public:
    static constexpr int drawState = 1230;
    static constexpr int fireState = 1231;

    Handle<Animator> gunAnimator; ///< On the gun; it has the triggers "isStart" and "isEnd".

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;

    bool isShowGun = false;
    bool isSpawnProjectile = false;
};

/// Throws the blade that the fighter wears. The worn one lights up before the throw, and fades back in afterwards.
class SpawnGlaivor final : public ThrowingCaster {
public:
    Handle<Renderer> talvineRenderer;
    float glaivorHideDuration = 3;

    void OnFrame() override;

private:
    Routine CastingSkill() override;
    void ShowBlade(float alpha, float bias);

    float curHideDuration = 0;
    Color talvineColor;
    float currentBias = 1;
};

/// Brings a fireball out at the caster's own place, where it hangs until the animation's second cue lets it fly.
class VoskFireballCaster final : public Skill {
public:
    static constexpr int conjureState = 1260;

    Template voskFireball;          ///< A `BasicEnergyBallLF`.
    Handle<SceneObject> eventSound; ///< Shown while the skill runs.

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;
    void Conjure();
    /// Null once it has been launched, or struck out of the air.
    BasicEnergyBallLF* Hanging() const;

    bool isSpawnFireball = false;
    Handle<BasicEnergyBallLF> projectile;
};

/// No skill: throws a projectile at its template's strength whenever an event says so.
class SpawnProjectile final : public Component {
public:
    Handle<PlayerControl> playerControl;
    Template projectileTemplate;

    void SpawnAt(const SceneObject& spawnPos) const;
};

} // namespace scrimo
