#pragma once

#include "ai/fighter_tasks.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/time/clocks.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_able_object.h"
#include "support/fight_test.h"

namespace scrimo {

/// Runs single tasks for `me`, who stands at the origin and faces `foe`.
class TaskTest : public FightTest {
protected:
    using enum TaskStatus;

    /// Gives `me` a tree of that one node, in place of the last, with `foe` as its target.
    void Think(const std::string& node) {
        if (brain) {
            brain->Object().Destroy();
        }
        const auto file =
            AssetNode::Parse("{variables: {target: object, number: float, whole: int}, root: " + node + "}", "");
        brain = me.Object().AddChild("AICPU").Add<BehaviourTree>(file, FighterTasks());
        Target() = foe.Object();
    }

    /// Runs the tree to its next answer, or for ten seconds.
    TaskStatus Finish() {
        brain->SetEnabled(true);
        const float start = world.Time();
        world.Step();
        world.RunUntil([this] { return brain->Status() != Running; }, 10);
        took = world.Time() - start;
        const TaskStatus answer = brain->Status();
        brain->SetEnabled(false);
        return answer;
    }

    TaskStatus Do(const std::string& node) {
        Think(node);
        return Finish();
    }

    Handle<SceneObject>& Target() { return brain->Variable<Handle<SceneObject>>("target"); }

    /// Lets both come to rest, and then stands them there, facing each other and unhurt.
    void Place(Vec3 mine, Vec3 theirs) {
        me.DoMoveDirection({});
        world.RunUntil([this] { return StateOf(me) == "Idle" && StateOf(foe) == "Idle" && !foe.isGod; }, 10);
        for (const auto& [fighter, place, other] : {std::tuple{&me, mine, theirs}, {&foe, theirs, mine}}) {
            fighter->Object().SetPosition(place);
            fighter->DoSetFacingDirection(other - place);
            fighter->hitObject->ResetHealth();
        }
        world.Step(3);
    }

    /// A ball that can be hit, and has no team.
    static SceneObject& Thing(Vec3 position, const Recipe& more) {
        return CreateObject("Thing", [&](SceneObject& thing) {
            thing.SetPosition(position);
            thing.SetLayer(layers::player);
            thing.Add<LocalClock>();
            thing.Add<RigidBody>();
            thing.Add<SphereCollider>(0.25f);
            thing.Add<HitAbleObject>();
            more(thing);
        });
    }

    static SceneObject& Pickup(Vec3 position) {
        return Thing(position, [](SceneObject& thing) { thing.Add<PickupAbleObject>(); });
    }

    PlayerControl& me = Enter({.team = 0});
    PlayerControl& foe = Enter({.team = 1, .position = {4, 0, 0}, .facing = -1});
    Handle<BehaviourTree> brain;
    float took = 0; ///< By the last run.
};

} // namespace scrimo
