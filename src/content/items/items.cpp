/*
 * Holds recipes for the things that lie about in a battle, and builders for its hazards. A
 * throwable thing is made in layers: AddProp gives it body, model and health, MakePickable the way
 * it is carried and thrown, and listeners on its health decide how it ends. Orbs and hazards skip
 * these layers; they are colliders with a component of their own. The recipes run when an object
 * is made, so the listeners keep references to parts of that one object and copies of the effect
 * templates.
 */
#include "content/items/items.h"

#include "battle/items/despawn_after.h"
#include "battle/items/hazards.h"
#include "battle/items/items.h"
#include "battle/items/orbs.h"
#include "content/effects/effect_kit.h"
#include "content/kit/theme.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_able_object.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

struct Prop {
    const char* model = nullptr;
    Vec3 size;
    float mass = 1;
    float health = 1; ///< A throw costs a point for each thing that it touches.
};

HitAbleObject& AddProp(SceneObject& object, const Prop& prop) {
    object.SetLayer(layers::player);
    object.Add<LocalClock>();
    auto& body = object.Add<RigidBody>();
    body.mass = prop.mass;
    body.angularDrag = 1;
    // The box is raised by half its height, which puts the origin at its bottom: a crate of 0.8
    // spans 0 to 0.8.
    object.Add<BoxCollider>(prop.size, axis::up * prop.size.y / 2.0f).friction = 1;
    AddModel(object, prop.model);
    SceneObject& shadow = object.AddChild("Shadow");
    shadow.SetLocalPosition(axis::up * prop.size.y / 2.0f);
    // Three quarters of the wider side, so a crate of 0.8 gets a shadow of radius 0.6.
    shadow.Add<BlobShadow>().radius = 0.75f * std::max(prop.size.x, prop.size.z);

    auto& health = object.Add<HitAbleObject>();
    health.m_StartingHealth = prop.health;
    health.addGravityMultiplier = 0.6f;
    // Smashing a thing is no finishing blow, and earns no slow motion.
    health.eventBeforeTakeDamage.Bind([](HitAbleObject& hit) { hit.m_lastHitDirection = HitDirection::Plain; });
    return health;
}

// Call it after AddProp: it requires the HitAbleObject made there. The throw damage is the
// caller's, while range and grip follow from the type.
PickupAbleObject& MakePickable(SceneObject& object, PickupType type, float throwDamage) {
    auto& pickup = object.Add<PickupAbleObject>();
    pickup.pickupType = type;
    pickup.throwDamage = throwDamage;
    if (type == PickupType::HEAVY) {
        pickup.throwDistance = 5.5f;
        pickup.damageForceMag = 6;
    } else {
        // Bananas come here too, like anything that is not HEAVY: a longer throw, and a grip for
        // the hand.
        pickup.throwDistance = 8;
        pickup.grabedPos = object.AddChild("Grip");
        pickup.grabedPos->SetLocalPosition({0, 0.3f, 0});
    }

    // A counter blow sends it back undamaged.
    auto& health = object.Require<HitAbleObject>();
    auto& counter = object.Add<PickupCounter>();
    health.eventBeforeTakeDamage.Bind(counter, [&counter, &pickup](HitAbleObject& hit) {
        // There may be no attacker, and an attacker need not be a fighter; either leaves striker
        // null and the blow an ordinary one.
        auto* striker = hit.m_lastAttackerInCharge ? hit.m_lastAttackerInCharge->Get<PlayerControl>() : nullptr;
        if (hit.m_lastDamageFrom == DamageFrom::COUNTER && pickup.pickState == PickupState::THROWN && striker) {
            // The damage is struck out before it is taken, as this listener runs on
            // eventBeforeTakeDamage. Otherwise a melon with one point of health could burst
            // instead of flying back.
            hit.m_lastDamage = 0;
            counter.Counter(*striker);
        }
    });
    return pickup;
}

void BurstsInto(HitAbleObject& health, const Template& effect) {
    health.eventZeroHealth.Bind(health, [&health, effect] {
        PlayEffect(effect, health.GetCenter());
        DespawnOrDeactivate(health.Object());
    });
}

void Planks(SceneObject& wreck) {
    for (int index = 0; index < 5; ++index) {
        SceneObject& plank = wreck.AddChild("Plank");
        plank.SetLayer(layers::playerDead);
        // Heights run from -0.14 to 0.42 in steps of 0.14, and the turns from 0 to 280 degrees, so
        // that no two planks start in the same pose.
        plank.SetLocalPlacement(axis::up * 0.14f * static_cast<float>(index - 1), Yaw(70 * static_cast<float>(index)));
        plank.Add<RigidBody>().SetVelocity(axis::up * 3.0f);
        plank.Add<BoxCollider>(Vec3{0.7f, 0.06f, 0.2f});
        AddModel(plank, "items/plank");
    }
    wreck.Add<ExplodeThis>().explodeForce = 4;
}

void CrateRecipe(SceneObject& crate) {
    // At the cost given in Prop, two points of health let a thrown crate outlast the first thing
    // it touches and break on the second.
    auto& health = AddProp(crate, {.model = "items/crate", .size = Vec3(0.8f), .mass = 6, .health = 2});
    MakePickable(crate, PickupType::HEAVY, 45);
    // The crate ends with two listeners: this one leaves the wreck as an object of its own, which
    // goes after 1.2 seconds, and BurstsInto removes the crate.
    health.eventZeroHealth.Bind(health, [&health] {
        Instantiate({"CrateWreck", Planks}, health.GetCenter()).DestroyAfter(1.2f);
    });
    BurstsInto(health, OneShotEffect("kit/splinters", {.sound = "sfx_crateBreak"}));
}

void MelonRecipe(SceneObject& melon) {
    auto& health = AddProp(melon, {.model = "items/melon", .size = Vec3(0.42f), .mass = 1, .health = 1});
    MakePickable(melon, PickupType::LIGHT, 25);
    BurstsInto(health, OneShotEffect("items/pulp", {.sound = "sfx_bodyFall"}));
}

void BananaRecipe(SceneObject& object) {
    auto& banana = object.Add<BananaItem>();
    // Three ticks of twenty.
    banana.hitObject = AddProp(object, {.model = "items/banana", .size = {0.6f, 0.3f, 0.3f}, .health = 0.25f});
    banana.regenInterval = 0.1f;
    // At an interval of 0.1 seconds, 200 a second makes 20 a tick.
    banana.healthRegenPerSec = 200;
    banana.pill = items::BananaPeel();
    MakePickable(object, PickupType::BANANA, 5);
    banana.hitObject->eventZeroHealth.Bind(banana, &BananaItem::DieAndSpawnPill);
    banana.hitObject->eventTakeDamage.Bind(
        [crumbs = OneShotEffect("items/crumbs", {.sound = "sfx_eat"})](HitAbleObject& hit) {
            // Only damage from SELF makes crumbs; a knock from elsewhere is silent here.
            if (hit.m_lastDamageFrom == DamageFrom::SELF) {
                PlayEffect(crumbs, hit.GetCenter());
            }
        });
}

void PeelRecipe(SceneObject& object) {
    auto& peel = object.Add<BananaPill>();
    peel.hitObject = AddProp(object, {.model = "items/peel", .size = {0.5f, 0.16f, 0.5f}, .mass = 0.2f});
    auto& wilting = object.Add<DespawnAfter>();
    wilting.delay = 25;
    wilting.poolName = pools::battleObjects;
    peel.rigid = object.Require<RigidBody>();
    peel.centerOfMass = object.AddChild("CenterOfMass");
    // A peel has the default single point of health, and leaves through its own Despawn instead of
    // BurstsInto.
    peel.hitObject->eventZeroHealth.Bind(peel, [&peel, puff = OneShotEffect("kit/dust")] {
        PlayEffect(puff, peel.Position());
        peel.Despawn();
    });
}

void CanisterRecipe(SceneObject& canister) {
    auto& health =
        AddProp(canister, {.model = "items/gas_canister", .size = {0.6f, 0.9f, 0.6f}, .mass = 6, .health = 80});
    MakePickable(canister, PickupType::HEAVY, 30);
    auto& gas = canister.Add<GasItem>();
    // One point below full, 80 - 1 = 79, so the first point of damage reaches it.
    gas.minHpToStartFlame = health.m_StartingHealth - 1;
    gas.explodeRadius = 2.4f;
    gas.fxExplodeTemplate = OneShotEffect("kit/explosion", {.sound = "sfx_explosion"});
    gas.fxLeakFrame = canister.AddChild("Leak", [](SceneObject& leak) {
        leak.SetLocalPlacement({0, 0.95f, 0}, LookRotation(axis::up, axis::back));
        // Switched off before the flame and the sound are added, so that neither starts with the
        // canister. GasItem keeps the child in fxLeakFrame.
        leak.SetActive(false);
        leak.Add<ParticleSystem>("kit/flame_jet").scale = 0.7f;
        leak.Add<SoundEmitter>("sfx_gasLeak", 0.5f);
    });
    health.eventTakeDamage.Bind(gas, &GasItem::TakeDamage);
    health.eventZeroHealth.Bind(gas, &GasItem::Explode);
}

template <class Orb> Template OrbTemplate(const char* name, Color color) {
    return {name, [color](SceneObject& object) {
                constexpr Vec3 middle{0, 0.4f, 0};
                auto& orb = object.Add<Orb>();
                object.SetLayer(layers::onlyPlayerSensor);
                // Two spheres share one centre. This wide one is a trigger and only senses; the
                // core of radius 0.4, centred 0.4 up, is solid and touches the ground at the
                // origin.
                object.Add<SphereCollider>(2.2f, middle).isTrigger = true;
                orb.rigid = object.Add<RigidBody>();
                orb.rigid->frozenRotation = FrozenAxes::All();
                orb.orbCore = object.AddChild("Core").Add<SphereCollider>(middle.y, middle);
                orb.orbCore->bounce = 0.4f;
                orb.fxCollect = OneShotEffect("kit/heal", {.sound = "sfx_orb"});
                orb.eventCollectOrb.Bind(object, [&object] { DespawnOrDeactivate(object); });

                SceneObject& glow = object.AddChild("Glow");
                glow.SetLocalPosition(middle);
                AddModel(glow, "items/orb").material.color = color;
                glow.Add<ParticleSystem>("items/orb_glow").material.color = color;
                glow.Add<BlobShadow>().radius = 0.3f;
            }};
}

template <class Floor> SceneObject& AddFloor(Scene& scene, const char* name, Vec3 centre, Vec3 size) {
    return scene.Add(name, [=](SceneObject& floor) {
        floor.tag = tags::deadZone;
        floor.SetLocalPosition(centre);
        // Not a trigger, unlike the front of the firewall: the floor is a solid box.
        floor.Add<BoxCollider>(size);
        floor.Add<Floor>();
    });
}

} // namespace

Template items::Crate() { return {"Crate", CrateRecipe}; }
Template items::Melon() { return {"Melon", MelonRecipe}; }
Template items::Banana() { return {"Banana", BananaRecipe}; }
Template items::BananaPeel() { return {"BananaPeel", PeelRecipe}; }
Template items::GasCanister() { return {"GasCanister", CanisterRecipe}; }

Template items::HealthOrb() { return OrbTemplate<OrbHealth>("HealthOrb", kit::mint); }
Template items::ManaOrb() { return OrbTemplate<OrbMana>("ManaOrb", kit::sky); }
Template items::GoldOrb() { return OrbTemplate<OrbGold>("GoldOrb", kit::gold); }

SceneObject& AddResetFloor(Scene& scene, Vec3 centre, Vec3 size) {
    return AddFloor<ResetFloor>(scene, "ResetFloor", centre, size);
}

SceneObject& AddDeadFloor(Scene& scene, Vec3 centre, Vec3 size) {
    return AddFloor<DeadFloor>(scene, "DeadFloor", centre, size);
}

SceneObject& AddFirewall(Scene& scene, Vec3 foot) {
    return scene.Add("Firewall", [foot](SceneObject& wall) {
        // Taller than any jump or launch.
        constexpr Vec3 size{0.8f, 14, 9};
        wall.SetLocalPosition(foot);
        wall.SetLayer(layers::onlyPlayerSensor);
        wall.Add<BoxCollider>(size, axis::up * size.y / 2.0f).isTrigger = true;
        // Behind the flames it is solid, for those that the sensor misses: the rolling, and what is held out into it.
        constexpr float thickness = 4;
        // Puts the solid box on the side away from x = 0. For a wall on the right the offset is 2
        // - 0.1 = 1.9, so the box spans -0.1 to 3.9 from the foot, while the sensor spans -0.4 to
        // 0.4 and is met first.
        const Vec3 behind{Sign(foot.x) * (thickness / 2 - 0.1f), size.y / 2, 0};
        wall.AddChild("Back").Add<BoxCollider>(Vec3{thickness, size.y, size.z}, behind);
        auto& fire = wall.Add<Firewall>();
        fire.checkHit = wall.Add<ColliderCheckHit>();
        fire.forceMag = 5;
        wall.Add<ParticleSystem>("kit/fire_wall").headStart = 1;
    });
}

} // namespace scrimo
