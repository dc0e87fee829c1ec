/*
 * Puts whole skills together from the kit: a throw, a beam, and a beam with a hit box along its
 * length. `AddThrow` and `AddPushingBeam` create the caster first and then pass it to
 * `SetProjectile` or `SetBeam`, which hang their points on the caster's object. `AddPushingBeam`
 * goes on to use the beam and the tip that `SetBeam` leaves in the caster, so that call has to
 * stay ahead of the hit box.
 */
#include "content/skills/skill_recipes.h"

#include "engine/audio/audio.h"
#include "engine/render/effects/ribbons.h"

namespace scrimo::skill_kit {
namespace {

void AddCharge(SkillCaster& caster, SceneObject& place, Color tint) {
    ParticleSystem& charge = AddIdleGlow(place, "charge");
    charge.material.color = tint;
    PlayDuringCast(caster, charge);
}

} // namespace

void SetProjectile(ThrowingCaster& caster, Template projectile) {
    caster.projectileTemplate = std::move(projectile);
    caster.spawnPos = AddPoint(caster.Object(), "Muzzle", {0, 1.05f, 0.7f});
}

void AddThrow(PlayerControl& fighter, std::string skillId, int state, Template projectile, Color tint) {
    auto& caster = AddCaster<SpawnProjectile2>(fighter, std::move(skillId), {state});
    caster.successStateNormalizeTime = 0.7f;
    SetProjectile(caster, std::move(projectile));
    AddCharge(caster, BoneOf(caster, Bone::Grip), tint);
}

void SetBeam(BeamCaster& caster, int beamState, const BeamLook& look) {
    caster.beamAnimationStateId = beamState;
    caster.beamSpeed = 26;
    caster.beam = AddPoint(caster.Object(), "Beam", look.origin);
    // Beam and tip start at the same point, so the beam has no length until the tip is moved away.
    caster.beamTarget = AddPoint(caster.Object(), "Tip", look.origin);
    auto& picture = caster.beam->Add<Beam>();
    picture.target = caster.beamTarget;
    picture.material.color = look.color;
    picture.width = look.width;
    picture.jitter = look.jitter;
    caster.beam->Add<SoundEmitter>(SoundOf(caster));
    // Picture, sound and whatever is hung below the beam share this one switch.
    caster.beam->SetActive(false);
    // A point of its own, as the charge would be switched off along with the beam if it were
    // attached there.
    AddCharge(caster, AddPoint(caster.Object(), "Source", look.origin), look.color);
    SoundAtStart(caster, "sfx_cast");
}

LumoraBeamCaster& AddPushingBeam(PlayerControl& fighter, std::string skillId, int firstState, const BeamLook& look) {
    constexpr Vec3 slice{0.9f, 0.9f, 0.2f};
    auto& caster =
        AddCaster<LumoraBeamCaster>(fighter, std::move(skillId), {firstState, firstState + 1, firstState + 2});
    SetBeam(caster, firstState + 1, look);
    caster.damageForceMag = 2.5f;
    caster.hurtDireciton = HitDirection::Flinch;

    SceneObject& hitBox = caster.beam->AddChild("HitBox");
    // Moved forward by half its depth, the box runs from z = 0 to 0.2, so scaling it along z
    // lengthens it ahead of the beam's origin and never behind it.
    MakeSensor(hitBox.Add<BoxCollider>(slice, Vec3(0, 0, slice.z / 2)));
    auto& stretch = hitBox.Add<BeamStretch>();
    stretch.tip = caster.beamTarget;
    stretch.restLength = slice.z;
    caster.collisionDoDamage = hitBox.Add<CollisionDoDamage>();
    caster.collisionDoDamage->hitInterval = 0.2f;
    caster.collisionDoDamage->eventCollidEnemyHitObject.Bind(caster, &LumoraBeamCaster::BeamHitTarget);

    ParticleSystem& spray = AddGlow(caster.Object(), "beam_spray", look.origin);
    spray.material.color = look.color;
    // One spray fills both roles, so switching either one switches the other.
    caster.fxBeam = caster.fxBeamCollider = spray.Object();
    return caster;
}

} // namespace scrimo::skill_kit
