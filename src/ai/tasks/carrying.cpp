// Finding things, picking them up and throwing them.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"
#include "core/util/handle_list.h"
#include "core/util/kv_util_rand.h"
#include "engine/physics/collider.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/pickups/pickup_controller.h"

namespace scrimo {
namespace {

bool IsCarrying(const PlayerControl& fighter) { return fighter.pickupController->pickObject != nullptr; }

class ConditionHoldObject final : public FighterTask {
public:
    TaskStatus OnTick() override { return SuccessIf(IsCarrying(Fighter())); }
};

// Succeeds when at least one thing is both inside the attack box and in the list of pickups that
// are ready, and the fighter is not sick.
class ConditionPickupInCheckHit final : public FighterTask {
public:
    TaskStatus OnTick() override {
        const auto inReach = Fighter().attackCheckHit->Holding<PickupAbleObject>();
        const auto ready = PickupAbleObject::GetReadyToPickObjectsNoPlayer();
        return SuccessIf(!Fighter().isSick() && std::ranges::find_first_of(inReach, ready) != inReach.end());
    }
};

/// Draws one of the things that lie about within its range.
class ActionGetPickupInRange final : public FighterTask {
public:
    // The result of the task: OnStart writes the drawn object here for later tasks, or null when
    // nothing is in range.
    SharedObject target;
    float range = 5;

    void Describe(TaskSettings& settings) override { settings.Field("target", target).Field("range", range); }
    void OnStart() override {
        auto pickups = PickupAbleObject::GetReadyToPickObjectsNoPlayer();
        // Filtering comes before the draw, so a thing out of range can't be chosen, and an empty
        // list is caught before TakeRandom1.
        std::erase_if(pickups, [this](const PickupAbleObject* pickup) { return !IsWithin(pickup->Object(), range); });
        *target = pickups.empty() ? nullptr : &KvUtilRand::TakeRandom1(pickups)->Object();
    }
    // The draw was made in OnStart, so ticking only reports it and doesn't draw again.
    TaskStatus OnTick() override { return SuccessIf(*target != nullptr); }
};

/// Walks until the pickup touches the attack box. However it ends, it empties `target`.
class ActionFollowPickupLF final : public TargetTask {
public:
    float timeout = 3;

    void OnEnd() override {
        *target = nullptr;
        Stop();
    }

private:
    void DescribeMore(TaskSettings& settings) override { settings.Field("timeout", timeout); }
    void Begin() override {
        // The stop distances come from the attack box's half sizes at the start of the run, so the
        // steps aim to bring the pickup within the box and not to the fighter's centre.
        const Vec3 reach = Fighter().attackCheckHit->selfCollider->WorldBounds().extents;
        box = {.stopDistanceX = reach.x, .stopDistanceZ = reach.z};
        curTimeout = 0;
        // Held as a handle and tested on each tick, since the pickup may vanish on the way. It is
        // also empty if the target is no pickup at all.
        targetPickup = Target().Get<PickupAbleObject>();
    }
    TaskStatus Pursue() override {
        // The handle is tested before `hitObject` is read through it; the order matters.
        if (curTimeout >= timeout || Fighter().isSick() || !targetPickup || targetPickup->hitObject->isDie()) {
            return Failure;
        }
        const ColliderCheckHit& attackBox = *Fighter().attackCheckHit;
        // Measured from the attack box, not from the fighter, because it is the box that has to
        // reach the pickup.
        const Vec3 offset = targetPickup->Position() - attackBox.Position();
        FaceAlongX(offset);
        // Arrival is decided by the colliders now touching the box; the stop box only shapes the
        // steps.
        if (Holds(attackBox.listStayTriggerCollider, *targetPickup->hitObject->selfCollider)) {
            return Success;
        }
        curTimeout += frameTime;
        return GoUnlessCliff(box.StepToward(offset));
    }

    StopBox box;
    Handle<PickupAbleObject> targetPickup;
    float curTimeout = 0;
};

// Succeeds whether or not anything was picked up; ActionPickupLF is the one that waits for the
// result.
class ActionPickup final : public FighterTask {
public:
    TaskStatus OnTick() override {
        Fighter().DoTryPickup();
        return Success;
    }
};

/// A single request, and a while to see what comes of it.
class HandsTask : public FighterTask {
public:
    float timeout = 1;

    void Describe(TaskSettings& settings) final { settings.Field("timeout", timeout); }

protected:
    float curTimeout = 0;
};

class ActionPickupLF final : public HandsTask {
public:
    void OnStart() override {
        curTimeout = 0;
        Fighter().DoTryPickup();
    }
    TaskStatus OnTick() override {
        // Checked before the hands are, so a pickup that arrives only once the time is up still
        // counts as a failure.
        if (curTimeout >= timeout || Fighter().isSick()) {
            return Failure;
        }
        curTimeout += frameTime;
        return IsCarrying(Fighter()) ? Success : Running;
    }
};

class ActionThrow final : public HandsTask {
public:
    void OnStart() override {
        curTimeout = 0;
        Fighter().DoThrowPickup();
    }
    // Unlike ActionPickupLF, this doesn't look at the hands: unless the fighter falls sick, the
    // end of the wait is a success.
    TaskStatus OnTick() override { return Fighter().isSick() ? Failure : RunUpTo(curTimeout, timeout, Success); }
};

} // namespace

void AddCarrying(TaskTypes& types) {
    types.AddCondition<ConditionHoldObject>("ConditionHoldObject");
    types.AddCondition<ConditionPickupInCheckHit>("ConditionPickupInCheckHit");
    // Registered as a condition despite its name; it answers on its first tick and never returns
    // Running.
    types.AddCondition<ActionGetPickupInRange>("ActionGetPickupInRange");
    types.AddAction<ActionFollowPickupLF>("ActionFollowPickupLF");
    types.AddAction<ActionPickup>("ActionPickup");
    types.AddAction<ActionPickupLF>("ActionPickupLF");
    types.AddAction<ActionThrow>("ActionThrow");
}

} // namespace scrimo
