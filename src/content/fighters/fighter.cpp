/*
 * Builds a playable hero as one recipe, in steps that lean on each other. The body and its control
 * come first; the figure then gives the control its animator, and the hands look up bones through
 * that animator and leave their controller on the fighter. Feedback and skills come last, onto a
 * fighter that already has these parts. The steps share the PlayerControl and join the components
 * by events, so a blow to HitAbleObject reaches both the control and the hands.
 */
#include "content/fighters/fighter.h"

#include "content/fighters/fighter_feedback.h"
#include "content/skills/hero_skills.h"
#include "core/tables/character_lookup.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/model_renderer.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/animation/state_behaviours.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/mana_controller.h"
#include "fighters/movement/limiters.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"
#include "fighters/time/witch_time.h"

namespace scrimo {
namespace {

/// Stays where the acting hand is seen. The figure is drawn in the round, but its bones are as flat as the fighter,
/// so a thing put on the bone itself would be hidden inside the body. What is about to be thrown keeps to the lane.
class HandPoint final : public Component {
public:
    Handle<PickupController> hands;
    Handle<SceneObject> grip;

    void OnAnimatorMove() override {
        if (hands->pickObject) {
            // A carried fighter, and any object once the throw state has begun, follows the bone's
            // flat position. An object that is only held follows the drawn one, the translation in
            // column 3 of the drawn matrix.
            const bool keepsLane = hands->pickPlayer || Require<Animator>().CurrentState().IsTag(animTags::throwPickup);
            hands->pickupPos->SetPosition(keepsLane ? grip->Position() : Vec3(DrawnMatrix(*grip)[3]));
            hands->pickupPos->SetRotation(grip->Rotation());
        }
    }
};

void AddBody(SceneObject& root) {
    root.tag = tags::player;
    root.SetLayer(layers::player);
    root.SetForward(axis::right);
    root.Add<LocalClock>();
    root.Add<LocalClockController>();
    root.Add<RigidBody>().mass = 3;
    root.Add<ForceRigidConstainToLF>();
    // Its states set its speed, so it need not rub; and so it cannot cling to a wall.
    root.Add<CapsuleCollider>(0.35f, 1.7f, Vec3{0, 0.85f, 0}).friction = 0;
    root.AddChild("Shadow").Add<BlobShadow>();
}

PlayerControl& AddControl(SceneObject& root) {
    auto& health = root.Add<HitAbleObject>();
    health.addGravityMultiplier = 1;

    auto& fighter = root.Add<PlayerControl>();
    fighter.hitObject = health;
    fighter.manaController = root.Add<ManaController>();
    fighter.is2DControl = true;
    fighter.moveSpeed = 4.5f;
    fighter.rollCooldown = 1;
    fighter.downTime = 0.9f;

    SceneObject& attackBox = root.AddChild("AttackBox");
    // The box is 1.15 deep along z, so it reaches from 0.82 - 0.575 = 0.245 to 1.395 before the
    // origin.
    attackBox.SetLocalPosition({0, 0.9f, 0.82f});
    fighter.attackBoxCollider = attackBox.Add<BoxCollider>(Vec3{0.9f, 1.7f, 1.15f});
    fighter.attackBoxCollider->isTrigger = true;
    fighter.attackCheckHit = attackBox.Add<ColliderCheckHit>();
    root.Add<PlayerVelocitySnapper>();
    root.Add<Footing>();

    health.eventBeforeTakeDamage.Bind(fighter, &PlayerControl::PreTakeDamage);
    health.eventTakeDamage.Bind(fighter, &PlayerControl::TakeDamage);
    health.eventZeroHealth.Bind(fighter, &PlayerControl::OnDie);
    // Respawning refills the health through this binding, the only one here that runs from the
    // control to the health.
    fighter.eventRespawn.Bind(health, &HitAbleObject::ResetHealth);
    return fighter;
}

void AddFigure(PlayerControl& fighter, const std::string& hero) {
    SceneObject& figure = fighter.Object().AddChild("Figure");
    AddModel(figure, "fighters/" + hero);
    // Registration runs for every fighter built and comes before Load, which here is not told to
    // skip behaviours, as AddShowFigure tells it.
    RegisterFighterBehaviours();
    fighter.animator = figure.Add<Animator>().Load("fighters/" + hero);
    figure.Add<BaseOnAnimateMove>().myControl = fighter;
}

/// It can carry, and be carried by the collar.
void AddHands(PlayerControl& fighter) {
    SceneObject& root = fighter.Object();
    auto& hands = root.Add<PickupController>();
    hands.pickupPos = root.AddChild("HandPoint");
    hands.heavyPickupPos = fighter.animator->FindBone("Hold");
    // HandPoint asks its own object for the Animator, so it must sit on the figure and not on the
    // root.
    auto& point = fighter.animator->Object().Add<HandPoint>();
    point.hands = hands;
    point.grip = fighter.animator->FindBone("Grip");
    fighter.pickupController = hands;
    fighter.eventTryPickup.Bind(hands, &PickupController::DoTryPickup);
    fighter.eventPickup.Bind(hands, &PickupController::DoPickup);
    fighter.eventThrowPickup.Bind(hands, &PickupController::DoThrowPickup);
    fighter.hitObject->eventTakeDamage.Bind(hands, &PickupController::TakeDamage);
    fighter.hitObject->eventZeroHealth.Bind(hands, &PickupController::DoReleasePickup);

    auto& load = root.Add<PickupAbleObject>();
    load.grabedPos = root.AddChild("Collar");
    // Halfway up the 1.7 tall capsule, a little in front.
    load.grabedPos->SetLocalPosition({0, 0.85f, 0.25f});
    load.throwDistance = 4.5f;
    load.throwDamage = 20;
    load.damageForceMag = 4;
}

} // namespace

Template FighterTemplate(const std::string& hero) {
    // The name is captured by value, since the recipe runs later, whenever a fighter is made.
    return {hero, [hero](SceneObject& root) {
                AddBody(root);
                PlayerControl& fighter = AddControl(root);
                AddFigure(fighter, hero);
                AddHands(fighter);
                AddFighterFeedback(fighter);
                AddHeroSkills(fighter, hero);
            }};
}

void DefineFighters(World& world) {
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        // templateName serves twice: as the name to look the template up by, and as the asset name
        // under fighters/.
        world.scenes.Define(FighterTemplate(hero.templateName));
    }
}

} // namespace scrimo
