#pragma once

#include "skills/skill.h"

namespace scrimo {

class ParticleSystem;
class Renderer;

/// A skill made of the fighter's own blows. It deals the skill's strength in place of the fighter's attack, and
/// watches the animation until it ends.
class MeleeCaster : public Skill {
public:
    void OverrideTakeDamage(Blow& blow) final;

protected:
    struct Rule {
        float blows = 1; ///< Among how many blows the strength is shared.
        bool breaksGuard = false;
    };

    explicit MeleeCaster(Rule blowRule) : rule(blowRule) {}

private:
    Rule rule;
};

/// One heavy punch.
class TorvakStunpunchCaster final : public MeleeCaster {
public:
    static constexpr int punchState = 1210;

    TorvakStunpunchCaster() : MeleeCaster({.breaksGuard = true}) {}

private:
    Routine CastingSkill() override { return FollowUntil(punchState, 0.8f); }
};

class KorvuRapidPunchCaster final : public MeleeCaster {
public:
    static constexpr int flurryState = 1121;

    KorvuRapidPunchCaster() : MeleeCaster({.blows = 7}) {}

private:
    Routine CastingSkill() override { return FollowUntil(flurryState, 0.9f); }
};

class TrundaxSomersaultCaster final : public MeleeCaster {
public:
    static constexpr int rollState = 1200;

    TrundaxSomersaultCaster() : MeleeCaster({.breaksGuard = true}) {}

private:
    Routine CastingSkill() override { return FollowUntil(rollState, 0.8f); }
};

class AulanaKickCaster final : public MeleeCaster {
public:
    AulanaKickCaster() : MeleeCaster({.blows = 3}) {}

private:
    Routine CastingSkill() override { return FollowUntil(finalStateId, 0.6f); }
};

class TrippleKickCaster final : public MeleeCaster {
public:
    static constexpr int kickState = 1130;

    Template fxKick; ///< Returns itself to the pool, unless the cast fails first.

    TrippleKickCaster() : MeleeCaster({.blows = 3}) {}

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;

    Handle<SceneObject> effect;
};

/// Four cuts with a blade that is there only while the skill runs.
class OskriSwordComboCaster final : public MeleeCaster {
public:
    static constexpr int drawState = 1070;
    static constexpr int lungeState = 1074;

    Handle<Renderer> talvineRenderer;
    Handle<ParticleSystem> swordParticle;

    OskriSwordComboCaster() : MeleeCaster({.blows = 4, .breaksGuard = true}) {}

    void OnStart() override;

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;

    bool isStartAnimation = false;
};

/// Strikes once on the way up and once in the dive.
class QuillorFlyCaster final : public MeleeCaster {
public:
    static constexpr int flightState = 1170;

    Event<> eventTakeoff;
    Event<> eventDiveDown;

    QuillorFlyCaster() : MeleeCaster({.blows = 2}) {}

private:
    Routine CastingSkill() override;
};

class PyravixTalonCaster final : public MeleeCaster {
public:
    Handle<ParticleSystem> fxClaw;

    PyravixTalonCaster() : MeleeCaster({}) {}

private:
    Routine CastingSkill() override;
};

/// Vanishes, and kicks from behind the first enemy ahead.
class PexilTeleportCaster final : public MeleeCaster {
public:
    static constexpr int kickState = 1240;

    float teleportRange = 5;
    Template fxTeleport; ///< Left where the fighter stood; its animator has the trigger "isStartFade".

    PexilTeleportCaster() : MeleeCaster({}) {}

    bool EnemyInRange(const PlayerControl& enemy) const;

private:
    Routine CastingSkill() override;
    void LeaveAfterimage() const;
    Vec3 Destination() const;
};

class TrundaxLeapCaster final : public MeleeCaster {
public:
    static constexpr int leapState = 1190;

    Handle<SceneObject> leapFx;

    TrundaxLeapCaster() : MeleeCaster({}) {}

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override { SetShown(leapFx, false); }

    bool isFxActive = false;
};

/// An uppercut, which fails if its animation is cut short.
class TagloSlashCaster final : public MeleeCaster {
public:
    static constexpr int slashState = 1090;

    Handle<SceneObject> uppercutFx;

    TagloSlashCaster() : MeleeCaster({.breaksGuard = true}) {}

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override { SetShown(uppercutFx, false); }

    bool isFxActive = false;
    bool isEnterState = false;
};

} // namespace scrimo
