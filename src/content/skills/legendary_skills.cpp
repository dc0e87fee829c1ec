/*
 * Builds the skills of four heroes: a recipe adds one caster to the fighter, then fills in its
 * sensors, glows and templates. What leaves the caster, such as the frost, the ward, the fireball,
 * the post and the drain stream, is handed over as a template and built during play. The table at
 * the end is what the lookup by name searches.
 */
#include "content/skills/hazards.h"
#include "content/skills/projectiles.h"
#include "content/skills/skill_recipes.h"
#include "skills/casters/absorb_casters.h"
#include "skills/casters/contact_casters.h"
#include "skills/casters/hazard_casters.h"
#include "skills/casters/melee_casters.h"

namespace scrimo::skill_kit {
namespace {

void VharunTessray(PlayerControl& fighter) {
    // Caster and beam must be given the same state, hence one constant for both.
    constexpr int state = 1110;
    auto& caster = AddCaster<TessrayCaster>(fighter, "VharunTessray", {state});
    SetBeam(caster, state, {.origin = {0, 1.3f, 0.9f}, .color = Color::Hex(0x5CF2C2), .width = 0.8f});
    // SetBeam has to come first, since the beam is dereferenced here.
    AddGlow(*caster.beam, "aurora");
    caster.beamBoxCollider = caster.Object().Add<BoxCollider>(Vec3(1.2f, 1.2f, 0.2f));
    MakeSensor(*caster.beamBoxCollider);
    caster.fxHit = Effect("aurora_hit", "sfx_projectileHit");
}

void VharunFrost(PlayerControl& fighter) {
    AddCaster<FrostCaster>(fighter, "VharunFrost", {FrostCaster::breathState}).fxFrostTemplate = hazards::Frost();
}

void PyravixTalon(PlayerControl& fighter) {
    auto& caster = AddCaster<PyravixTalonCaster>(fighter, "PyravixTalon", {1340});
    caster.fxClaw = AddIdleGlow(BoneOf(caster, Bone::Grip), "claw_embers");
    DressBlows(caster, Bone::HandR, "claw");
}

void PyravixFlame(PlayerControl& fighter) {
    constexpr Vec3 mouth{0, 1.25f, 0.8f};
    auto& caster = AddCaster<PyravixFlameCaster>(fighter, "PyravixFlame", {1330});
    // Depth 4.2 about 2.4 reaches from 0.3 to 4.5 ahead, and 0.9 to either side.
    auto& reach = caster.Object().Add<BoxCollider>(Vec3(1.8f, 2, 4.2f), Vec3(0, 1, 2.4f));
    caster.checkHit = MakeVolume(caster, reach).Add<ColliderCheckHit>();
    caster.effectFlame = AddIdleGlow(caster.Object(), "dragon_fire", mouth);
    caster.soundEventObject = AddHiddenGlow(caster.Object(), "stoking", SoundOf(caster), mouth);
    caster.templateFxBurn = hazards::Burn();
    caster.damageForceMag = 5;
}

void VoskBarrier(PlayerControl& fighter) {
    auto& caster = AddCaster<VoskBarrierCaster>(fighter, "VoskBarrier", {VoskBarrierCaster::shoveState});
    // The ward's box is 2.2 high and centred on its origin, so a ward made at this height would
    // span 0.05 to 2.25 above the fighter's origin.
    caster.Object().SetLocalPosition({0, 1.15f, 0});
    caster.fxBarrier = hazards::Ward();
}

void VoskFireball(PlayerControl& fighter) {
    auto& caster = AddCaster<VoskFireballCaster>(fighter, "VoskFireball", {VoskFireballCaster::conjureState});
    caster.Object().SetLocalPosition({0, 1.05f, 1});
    caster.voskFireball = projectiles::Fireball();
    caster.eventSound = AddHiddenGlow(caster.Object(), "comet_gather", "sfx_charge");
}

void MorgrathPost(PlayerControl& fighter) {
    auto& caster = AddCaster<CrossCaster>(fighter, "MorgrathCross", {CrossCaster::markState, CrossCaster::raiseState});
    caster.crossTemplate = hazards::Post();
    caster.fxCrossPreSpawn = Effect("post_mark", "sfx_curse");
    caster.fxCrossSpawn = Effect("post_rise", SoundOf(caster));
    caster.castRange = 4.5f;
}

void MorgrathDrain(PlayerControl& fighter) {
    auto& caster = AddCaster<PowerAbsorbCaster>(fighter, "MorgrathDrain", {1300});
    // The stream's recipe sets no return timer, so this caster has to give it back.
    caster.absorbParticle = hazards::DrainStream();
    caster.aura = AddHiddenGlow(caster.Object(), "harvest", SoundOf(caster));
}

constexpr HeroSkills heroes[] = {{"Vharun", VharunTessray, VharunFrost},
                                 {"Pyravix", PyravixTalon, PyravixFlame},
                                 {"Vosk", VoskBarrier, VoskFireball},
                                 {"Morgrath", MorgrathPost, MorgrathDrain}};

} // namespace

// The table has static storage, so the span stays valid after this call.
std::span<const HeroSkills> LegendaryHeroSkills() { return heroes; }

} // namespace scrimo::skill_kit
