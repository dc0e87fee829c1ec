// Conditions that choose a target, and write it into a variable.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"
#include "core/util/kv_util_rand.h"
#include "engine/physics/rigid_body.h"
#include "fighters/look_at_my_enemy.h"
#include "fighters/names.h"
#include "skills/skill.h"

namespace scrimo {
namespace {

class Finder : public FighterTask {
protected:
    /// Writes the object of what was found; without one it fails, and leaves the variable alone.
    static TaskStatus Report(const Component* found, const SharedObject& variable) {
        if (found != nullptr) {
            *variable = found->Object();
        }
        return SuccessIf(found != nullptr);
    }

    std::vector<Handle<PlayerControl>> ActiveEnemies() const {
        const auto enemies = ActiveEnemiesOf(Fighter());
        return {enemies.begin(), enemies.end()};
    }

    // Compares the velocity with the line from the body to the fighter. A body 3 to the right that
    // flies left has an angle of 0 and passes; one that flies off to the right has 180 and does
    // not. The speed test comes first, so that no angle is taken of a body at rest.
    bool IsComingAtFighter(const RigidBody* body) const {
        constexpr float leastSpeed = 1;
        constexpr float widestAngle = 20;
        return body != nullptr && Length(body->Velocity()) >= leastSpeed &&
               Angle(body->Velocity(), -OffsetTo(body->Object())) <= widestAngle;
    }
};

/// Keeps to one opponent until that drops out, and then draws another. It looks around for a frame each time it starts.
class ConditionFoundActiveEnemy final : public Finder {
public:
    SharedObject target;

    void Describe(TaskSettings& settings) override { settings.Field("target", target); }
    void OnLoad() override {
        // The base finds the fighter, which Fetch needs to list its opponents.
        Finder::OnLoad();
        Start(Fetch());
    }
    void OnStart() override {
        // Lowered before the new fetch, so that ticks answer Running until the list is fresh, and
        // the last target is not judged before then.
        isFetchTargetList = false;
        Start(Fetch());
    }
    TaskStatus OnTick() override {
        if (!isFetchTargetList) {
            return Running;
        }
        // The variable is not written again here; it was set when this opponent was drawn.
        if (IsFit(lastTarget)) {
            return Success;
        }
        if (listPossibleTarget.empty()) {
            return Failure;
        }
        lastTarget = KvUtilRand::TakeRandom1(listPossibleTarget);
        return Report(lastTarget, target);
    }

private:
    // Used both to filter the list and to recheck the last target. Null is unfit, which covers the
    // first search, when nobody has been drawn yet.
    static bool IsFit(const PlayerControl* other) {
        return other != nullptr && !other->isDown && !other->isGod && !other->IsDie() && !other->isWaitingInRestZone;
    }

    Routine Fetch() {
        co_await NextFrame();
        isFetchTargetList = true;
        // The list is replaced as a whole, so opponents from an earlier search do not linger in
        // it.
        listPossibleTarget = ActiveEnemies();
        std::erase_if(listPossibleTarget, std::not_fn(IsFit));
    }

    std::vector<Handle<PlayerControl>> listPossibleTarget;
    Handle<PlayerControl> lastTarget;
    bool isFetchTargetList = false;
};

/// The nearest of the opponents that were in play when the tree was loaded, whatever has become of them since.
class ConditionInActiveRange final : public Finder {
public:
    SharedObject target;
    Shared<float> activeRange{5};

    void Describe(TaskSettings& settings) override {
        settings.Field("target", target).Field("activeRange", activeRange);
    }
    void OnLoad() override {
        Finder::OnLoad();
        Start(Fetch());
    }
    TaskStatus OnTick() override {
        // Null handles go first, because the search below dereferences every entry.
        std::erase(listPossibleTarget, nullptr);
        // Squared distances order the opponents just as true distances would, without a root.
        const auto nearest = std::ranges::min_element(listPossibleTarget, {}, [this](const PlayerControl* other) {
            return SquaredLength(OffsetTo(other->Object()));
        });
        // Testing the nearest is enough: if it is out of range, so are the others. With a range of
        // 5, opponents at 4 and 7 give the one at 4, while 6 and 7 give a failure. The check for
        // the end guards the dereference when the list is empty.
        const bool isFound = nearest != listPossibleTarget.end() && IsWithin((*nearest)->Object(), *activeRange);
        return isFound ? Report(*nearest, target) : Failure;
    }

private:
    Routine Fetch() {
        // Until the next frame the list is empty, and a tick in that time fails. It is filled only
        // this once; starting the task again does not refresh it.
        co_await NextFrame();
        listPossibleTarget = ActiveEnemies();
    }

    std::vector<Handle<PlayerControl>> listPossibleTarget;
};

/// What a shot would snap onto.
class ConditionInShootRange final : public Finder {
public:
    SharedObject target;

    void Describe(TaskSettings& settings) override { settings.Field("target", target); }
    TaskStatus OnTick() override {
        // Uses the shot's own snap range and angle, so a change to those constants changes this
        // condition too. When nothing is found, Report gets null and fails.
        return Report(LookAtMyEnemy::GetClosestHitAbleObjectFromDirection(
                          *Fighter().hitObject, Fighter().DesireFacingDirection(), PlayerControl::shootSnapRange,
                          PlayerControl::shootSnapAngle),
                      target);
    }
};

/// A projectile that is about to hit.
class ConditionProjectileInRange final : public Finder {
public:
    SharedObject target;
    float counterRange = 3;
    float counterAngle = 90;

    void Describe(TaskSettings& settings) override {
        settings.Field("target", target).Field("counterRange", counterRange).Field("counterAngle", counterAngle);
    }
    TaskStatus OnTick() override {
        // The first match in the order of the list is taken; distances are not compared.
        for (const HitAbleObject* other : LookAtMyEnemy::GetAllHitAbleObjectsFromDirection(
                 *Fighter().hitObject, Fighter().DesireFacingDirection(), counterRange, counterAngle)) {
            // A projectile without a rigid body is passed on as null, which counts as not coming.
            if (other->Object().tag == tags::projectile && IsComingAtFighter(other->myRigidBody())) {
                return Report(other, target);
            }
        }
        return Failure;
    }
};

class ConditionFindEnemyMoveToward final : public Finder {
public:
    SharedObject returnTarget;
    float range = 3;

    void Describe(TaskSettings& settings) override {
        settings.Field("returnTarget", returnTarget).Field("range", range);
    }
    TaskStatus OnTick() override {
        // Also stops at the first match, which need not be the nearest. The speed and angle limits
        // are those used for projectiles, so an enemy who stands still within range is not
        // reported.
        for (const PlayerControl* other : PlayerControl::ListOKPlayer()) {
            if (IsEnemy(*other) && IsWithin(other->Object(), range) && IsComingAtFighter(&other->myRigidBody())) {
                return Report(other, returnTarget);
            }
        }
        return Failure;
    }
};

} // namespace

// All of these are added as conditions, although they also write the variable that later tasks
// read.
void AddFinders(TaskTypes& types) {
    types.AddCondition<ConditionFoundActiveEnemy>("ConditionFoundActiveEnemy");
    types.AddCondition<ConditionInActiveRange>("ConditionInActiveRange");
    types.AddCondition<ConditionInShootRange>("ConditionInShootRange");
    types.AddCondition<ConditionProjectileInRange>("ConditionProjectileInRange");
    types.AddCondition<ConditionFindEnemyMoveToward>("ConditionFindEnemyMoveToward");
}

} // namespace scrimo
