/*
 * Builds the skills of seven heroes. Plain throws and the beam are a single call to a shared
 * helper, while the others add a caster of their own kind and dress it with props on bones, glows
 * or blow effects. Projectiles and the ground break are handed over as templates and built when
 * needed. The table at the end lets the lookup by name find the pair.
 */
#include "content/skills/projectiles.h"
#include "content/skills/skill_recipes.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/ribbons.h"
#include "skills/casters/clip_events.h"
#include "skills/casters/melee_casters.h"

namespace scrimo::skill_kit {
namespace {

void PelorinBolt(PlayerControl& fighter) {
    AddThrow(fighter, "PelorinBolt", 1010, projectiles::Bolt(), Color::Hex(0x4CC3FF));
}

void PelorinTripleKick(PlayerControl& fighter) {
    auto& caster = AddCaster<TrippleKickCaster>(fighter, "PelorinTripleKick", {TrippleKickCaster::kickState});
    caster.fxKick = Effect("kick_whirl");
    DressBlows(caster, Bone::FootL, "kick_arc");
}

void OskriSwordCombo(PlayerControl& fighter) {
    auto& caster = AddCaster<OskriSwordComboCaster>(fighter, "OskriSwordCombo", {1070, 1071, 1072, 1073, 1074});
    caster.talvineRenderer = AddProp(BoneOf(caster, Bone::Grip), "rapier");
    // The glow hangs 0.9 down the rapier and the trail sits on the glow's object, so both follow
    // the blade as the hand moves.
    caster.swordParticle = AddGlow(caster.talvineRenderer->Object(), "sword_glitter", {0, -0.9f, 0});
    // Off until the combo needs it; otherwise the sword would glitter from the moment the fighter
    // is built.
    caster.swordParticle->isEmitting = false;
    auto& trail = caster.swordParticle->Object().Add<Trail>();
    trail.material.color = Color::Hex(0xB9B4FF);
    trail.seconds = 0.14f;
    DressBlows(caster, Bone::HandR, "sword_cut");
}

void OskriOrbix(PlayerControl& fighter) {
    auto& caster = AddCaster<OrbixCaster>(fighter, "OskriOrbix", {1080});
    SetProjectile(caster, projectiles::Orbix());
    // The receiver for clip events goes on the animator's object and is told which caster to
    // serve, so fighter.animator must already be set.
    fighter.animator->Object().Add<OskriOrbixEvent>().orbixCaster = caster;
}

void TagloSlash(PlayerControl& fighter) {
    auto& caster = AddCaster<TagloSlashCaster>(fighter, "TagloSlash", {TagloSlashCaster::slashState});
    caster.uppercutFx = AddHiddenGlow(caster.Object(), "geyser", "sfx_jump", {0, 0, 0.5f});
    DressBlows(caster, Bone::HandR);
}

void TagloGlaivor(PlayerControl& fighter) {
    auto& caster = AddCaster<SpawnGlaivor>(fighter, "TagloGlaivor", {1060});
    SetProjectile(caster, projectiles::Glaive());
    // The same prop that the glaive wears in flight, carried on the back: 0.25 behind the chest
    // bone, turned by a quarter and shrunk to 0.7.
    caster.talvineRenderer = AddProp(BoneOf(caster, Bone::Chest), "lily", {0, 0.12f, -0.25f});
    caster.talvineRenderer->Object().SetLocalRotation(Euler(-90, 0, 0));
    caster.talvineRenderer->Object().SetLocalScale(Vec3(0.7f));
}

void KorvuRapidPunch(PlayerControl& fighter) {
    auto& caster =
        AddCaster<KorvuRapidPunchCaster>(fighter, "KorvuRapidPunch", {1120, KorvuRapidPunchCaster::flurryState});
    DressBlows(caster, Bone::HandR, "flurry");
}

void KorvuBreaker(PlayerControl& fighter) {
    AddThrow(fighter, "KorvuBreaker", 1020, projectiles::Breaker(), Color::Hex(0xFF6B57));
}

void DravikBeam(PlayerControl& fighter) {
    // Takes the beam as the helper builds it, without the sweep that SparvokBeam adds.
    AddPushingBeam(fighter, "DravikBeam", 1030,
                   {.origin = {0, 1.25f, 0.7f}, .color = Color::Hex(0xFFE066), .width = 0.6f});
}

void DravikWave(PlayerControl& fighter) {
    AddThrow(fighter, "DravikWave", 1040, projectiles::Wave(), Color::Hex(0x3FE0D0));
}

void TrundaxLeap(PlayerControl& fighter) {
    auto& caster = AddCaster<TrundaxLeapCaster>(fighter, "TrundaxLeap", {TrundaxLeapCaster::leapState});
    caster.leapFx = AddHiddenGlow(BoneOf(caster, Bone::Hips), "leap", "sfx_jump");
    DressBlows(caster, Bone::Chest, "leap_landing");
}

void TrundaxSomersault(PlayerControl& fighter) {
    auto& caster =
        AddCaster<TrundaxSomersaultCaster>(fighter, "TrundaxSomersault", {TrundaxSomersaultCaster::rollState});
    DressBlows(caster, Bone::Chest, "wheel");
}

void TorvakStunpunch(PlayerControl& fighter) {
    auto& caster = AddCaster<TorvakStunpunchCaster>(fighter, "TorvakStunpunch", {TorvakStunpunchCaster::punchState});
    PlayDuringCast(caster, AddIdleGlow(BoneOf(caster, Bone::Grip), "gravel"));
    DressBlows(caster, Bone::HandR, "stone_fist");
}

void TorvakGroundBreak(PlayerControl& fighter) {
    auto& caster =
        AddCaster<TorvakGroundBreakCaster>(fighter, "TorvakGroundBreak", {TorvakGroundBreakCaster::stampState});
    // The sound is worked out now and captured by value, because the recipe runs later, when this
    // function's locals are gone.
    caster.fxGroundBreak = {"GroundBreak", [sound = SoundOf(caster)](SceneObject& object) {
                                Effect("ground_break", sound)(object);
                                PopInAndOut(AddProp(object, "rocks", {0, 0, 1.7f}).Object(), 0.85f);
                            }};
    caster.forceMag = 9;
    caster.hitDelay = 0.1f;
    // Depth 4.6 about 1.5 spans from 0.8 behind the origin to 3.8 ahead, and the height runs from
    // the floor to 1.2.
    auto& reach = caster.Object().AddChild("Reach").Add<BoxCollider>(Vec3(3.6f, 1.2f, 4.6f), Vec3(0, 0.6f, 1.5f));
    caster.checkHit = MakeSensor(reach).Object().Add<ColliderCheckHit>();
    // The reach is a child, so switching it off leaves the caster itself running. It starts
    // inactive and has to be switched on for a hit check.
    reach.Object().SetActive(false);
}

// A row gives the name, the first skill and the second, and the recipes run on the fighter in that
// order.
constexpr HeroSkills heroes[] = {{"Pelorin", PelorinBolt, PelorinTripleKick},
                                 {"Oskri", OskriSwordCombo, OskriOrbix},
                                 {"Taglo", TagloSlash, TagloGlaivor},
                                 {"Korvu", KorvuRapidPunch, KorvuBreaker},
                                 {"Dravik", DravikBeam, DravikWave},
                                 {"Trundax", TrundaxLeap, TrundaxSomersault},
                                 {"Torvak", TorvakStunpunch, TorvakGroundBreak}};

} // namespace

std::span<const HeroSkills> RareHeroSkills() { return heroes; }

} // namespace scrimo::skill_kit
