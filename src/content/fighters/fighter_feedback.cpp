/*
 * Hangs sights and sounds on a finished fighter, mostly by binding small listeners to the events
 * of its control and its health. What no event tells comes from Flourishes, which hears messages
 * and watches the rest-zone flag each frame. The fighter must already have its animator, hitObject
 * and pickupController, for the set-up reads the first two and a pickup reads the third. The tint
 * and HitStun added here are looked up again when a hit is shown.
 */
#include "content/fighters/fighter_feedback.h"

#include "content/effects/effect_kit.h"
#include "engine/audio/audio.h"
#include "engine/render/model_renderer.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/effects/attack_fx_controller.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"
#include "fighters/time/hit_stun.h"
#include "fighters/visuals/fighter_visuals.h"

namespace scrimo {
namespace {

/// The strikes that the common table of limbs lacks, or that our clips deal with another limb.
constexpr std::pair<int, const char*> ownStrikingBones[] = {
    {stateIds::counter, "HandL"}, {1090, "HandR"}, {1170, "FootR"}, {1190, "Chest"}, {1200, "Chest"}, {1210, "HandR"}};

constexpr Color hitFlash{0.42f, 0.2f, 0.08f};

/// Where a guard meets a blow.
Vec3 BeforeChest(const PlayerControl& fighter) {
    return fighter.Center() + fighter.Forward() * 0.45f + axis::up * 0.2f;
}

/// Shows the moments for which the fighter has no event: those that its clips announce, and its return to play.
class Flourishes final : public Component {
public:
    Handle<PlayerControl> fighter;

    void OnMessage(const Message& message) override {
        message.Route("Footfall", *this, &Flourishes::Footfall);
        message.Route("Tumble", *this, &Flourishes::Tumble);
    }

    void OnFrame() override {
        // exchange stores the new flag and returns the old one, so this holds only in the frame
        // that sees the rest end: old true, new false.
        if (std::exchange(wasResting, fighter->isWaitingInRestZone) && !wasResting) {
            PlayEffect(ArrivalEffect(), Position());
        }
    }

private:
    void Footfall() { PlaySound("sfx_step"); }
    void Tumble() { PlayEffect(OneShotEffect("kit/dust", {.sound = "sfx_roll"}), Position()); }

    // Starts false, so a fighter that enters straight into play shows no arrival light.
    bool wasResting = false;
};

void AddLooks(PlayerControl& fighter) {
    SceneObject& root = fighter.Object();
    SceneObject& figure = fighter.animator->Object();

    auto& tint = root.Add<SetEmissionColor>();
    // The component sits on the root, where ShowHit looks for it, and colours the figure below.
    tint.renderRoot = figure;
    tint.biasCurve = {{0, 0.7f}, {0.15f, 1}, {1, 0}};
    fighter.eventGuard.Bind(tint, &SetEmissionColor::GuardColorEffect);
    fighter.eventDeadNoneInteract.Bind(tint, &SetEmissionColor::DieColorEffect);

    root.Add<RimWhenUnStopAble>();
    root.Add<BlibWhenGod>();
    // Sits on the figure, because ShowHit asks the animator's object for it.
    figure.Add<HitStun>().strength = 0.16f;
    auto& face = figure.Add<FacialExpression>();
    face.skinedMesh = figure.Require<ModelRenderer>();
    face.curveName = "Hurt";
}

void AddFootwork(PlayerControl& fighter) {
    fighter.animator->Object().Add<Flourishes>().fighter = fighter;

    auto& trail = fighter.Object().AddChild("RunDust").Add<ParticleSystem>("kit/dust_trail");
    // The dust must wait for eventStartRun and not play as soon as the object is enabled.
    trail.playsOnEnable = false;
    fighter.eventStartRun.Bind(trail, &ParticleSystem::Play);
    fighter.eventStopRun.Bind(trail, &ParticleSystem::Stop);

    // The template is made once, when the listener is bound, and reused at each jump.
    fighter.eventJump.Bind(fighter, [&fighter, dust = OneShotEffect("kit/dust", {.sound = "sfx_jump"})] {
        PlayEffect(dust, fighter.Position());
    });

    const Template landing = OneShotEffect("kit/dust", {.sound = "sfx_land"});
    const Template crash = OneShotEffect("kit/dust_ring", {.sound = "sfx_bodyFall"});
    fighter.eventLanding.Bind(fighter, [&fighter, landing, crash] {
        // The ground is sensed a few frames before the feet reach it.
        if (fighter.isFall && !fighter.isWaitingInRestZone) {
            // The effect is picked now, but its place is read 0.05 seconds later, when the feet
            // are down. A fighter hurt at the moment of sensing therefore gets the crash, even if
            // isHurt changes meanwhile.
            fighter.After(0.05f, [&fighter, effect = fighter.isHurt ? crash : landing] {
                PlayEffect(effect, fighter.Position());
            });
        }
    });
}

void AddBlows(PlayerControl& fighter) {
    auto& sparks = fighter.Object().Add<AttackFxController>();
    sparks.playerControl = fighter;
    sparks.fxAttackTemplate = OneShotEffect("kit/hit_light");
    for (const auto& [stateId, bone] : ownStrikingBones) {
        sparks.listIndexToBone.push_back({stateId, fighter.animator->FindBone(bone)});
    }
    fighter.eventAttackSuccess.Bind(sparks, &AttackFxController::EnableObjectFx);
    fighter.eventAttack.Bind(fighter, [&fighter] {
        PlaySound(fighter.animator->GetFloat(animCurves::attackDamage) > 1 ? "sfx_swingHeavy" : "sfx_swingLight");
    });

    fighter.eventPickup.Bind(fighter, [&fighter] {
        // AddHands has bound DoPickup to this same event; the sound plays only if something is in
        // the hands by now.
        if (fighter.pickupController->pickObject) {
            PlaySound("sfx_pickup");
        }
    });
    fighter.eventThrowPickup.Bind([] { PlaySound("sfx_throw"); });
}

/// Skills bring the sparks and sounds of their own hits.
void ShowHit(PlayerControl& fighter, const Template& heavySpark) {
    const HitAbleObject& hit = *fighter.hitObject;
    // A guarded blow is shown by the listener of eventGuard, and a negative down type shows
    // nothing in either place.
    if (hit.m_lastDownType < 0 || fighter.isGuardSuccess) {
        return;
    }
    fighter.animator->Require<HitStun>().DoHitStunDirection();
    fighter.Require<SetEmissionColor>().TweenColor(hitFlash, 0.14f);

    switch (hit.m_lastDamageFrom) {
    case DamageFrom::LIGHT:
        // The order of the HitDirection values matters: a light blow up to LastMild gets a sound
        // alone, while a later value falls through and is shown like a hard one.
        if (hit.m_lastHitDirection <= HitDirection::LastMild) {
            PlaySound("sfx_hitLight");
            break;
        }
        [[fallthrough]];
    case DamageFrom::HARD:
    case DamageFrom::POP:
    case DamageFrom::THROW:
    case DamageFrom::COUNTER:
        // The spark sits 0.25 from the centre, against the direction of the blow, so on the side
        // that was struck.
        PlayEffect(heavySpark, fighter.Center() - hit.m_lastDirFromAttacker * 0.25f + axis::up * 0.2f);
        PlaySound(hit.m_lastDamageFrom == DamageFrom::COUNTER ? "sfx_counter" : "sfx_hitHeavy");
        break;
    case DamageFrom::SLIP:
        PlaySound("sfx_slip");
        break;
    case DamageFrom::RESET_FLOOR:
        PlaySound("sfx_fall");
        break;
    case DamageFrom::FIREWALL:
    case DamageFrom::DEAD_FLOOR:
        fighter.Require<SetEmissionColor>().BurnColorEffect();
        PlaySound("sfx_burn");
        break;
    // Other sources get no sound or spark here, but the stun and the flash above have already run.
    default:
        break;
    }
}

void AddSuffering(PlayerControl& fighter) {
    fighter.hitObject->eventTakeDamage.Bind(
        fighter, [&fighter, spark = OneShotEffect("kit/hit_heavy", {.scale = 0.6f})] { ShowHit(fighter, spark); });
    fighter.eventGuard.Bind(fighter, [&fighter, spark = OneShotEffect("kit/guard", {.sound = "sfx_guard"})] {
        if (fighter.hitObject->m_lastDownType >= 0) {
            PlayEffect(spark, BeforeChest(fighter));
        }
    });
    fighter.eventGuardBreak.Bind(fighter,
                                 [&fighter, shards = OneShotEffect("kit/guard_break", {.sound = "sfx_guardBreak"})] {
                                     PlayEffect(shards, BeforeChest(fighter));
                                 });
    fighter.fxDeadExplode = OneShotEffect("kit/knock_out", {.sound = "sfx_knockOut"});
    // The puff goes to the remembered place on the stage, not to where the fighter is now.
    fighter.eventDespawn.Bind(
        fighter, [&fighter, poof = OneShotEffect("kit/poof")] { PlayEffect(poof, fighter.lastPlaceOnStage); });
}

} // namespace

Template ArrivalEffect() { return OneShotEffect("kit/respawn", {.sound = "sfx_respawn"}); }

void AddFighterFeedback(PlayerControl& fighter) {
    AddLooks(fighter);
    AddFootwork(fighter);
    AddBlows(fighter);
    AddSuffering(fighter);
}

} // namespace scrimo
