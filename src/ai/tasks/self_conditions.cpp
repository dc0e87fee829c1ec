// What a fighter knows about itself and what is around it.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/mana_controller.h"
#include "fighters/names.h"

namespace scrimo {
namespace {

class ConditionIsSick final : public FighterTask {
public:
    TaskStatus OnTick() override { return SuccessIf(Fighter().isSick()); }
};

class ConditionIsDownStill final : public FighterTask {
public:
    TaskStatus OnTick() override { return SuccessIf(Fighter().isDownStill); }
};

class ConditionEnoughMana final : public FighterTask {
public:
    Shared<int> requireMp;

    void Describe(TaskSettings& settings) override { settings.Field("requireMp", requireMp); }
    TaskStatus OnTick() override {
        // Exactly enough counts: with requireMp at 30, a fighter with 30 succeeds and one with 29
        // fails. The mana is only compared here, not spent.
        return SuccessIf(Fighter().manaController->curMp >= static_cast<float>(*requireMp));
    }
};

/// Notes the share of its health that the fighter had when the tree was loaded.
class ActionGetHpUnit final : public FighterTask {
public:
    Shared<float> outHp;

    void Describe(TaskSettings& settings) override { settings.Field("outHp", outHp); }
    void OnLoad() override {
        // Must come first: it sets the fighter whose health is read below.
        FighterTask::OnLoad();
        // With 150 left of a starting 200, this writes 0.75. A starting health of 0 writes 0
        // rather than dividing by it.
        const HitAbleObject& health = *Fighter().hitObject;
        *outHp = health.m_StartingHealth > 0 ? health.m_CurrentHealth / health.m_StartingHealth : 0;
    }
    // Does not measure again, so damage taken since loading does not show in outHp.
    TaskStatus OnTick() override { return Success; }
};

class ConditionFrontIsSaveFromCliff final : public FighterTask {
public:
    float range = 3;

    void Describe(TaskSettings& settings) override { settings.Field("range", range); }
    // Asks about a single point, `range` ahead of the fighter's centre in the direction it faces.
    TaskStatus OnTick() override { return SuccessIf(!IsCliffAt(Fighter().FacingDirection() * range)); }
};

class ConditionEnemyInCheckHit final : public FighterTask {
public:
    TaskStatus OnTick() override {
        // The tag is tested as well as the team, so a PlayerControl on an object that is not
        // tagged as a fighter does not count.
        const auto isEnemy = [this](const PlayerControl* other) {
            return IsTaggedFighter(other->Object()) && IsEnemy(*other);
        };
        // Sickness is tested first: a sick fighter fails whoever is within its reach, and the hit
        // box is not searched.
        return SuccessIf(!Fighter().isSick() &&
                         std::ranges::any_of(Fighter().attackCheckHit->Holding<PlayerControl>(), isEnemy));
    }
};

class ConditionOnEnemyAround final : public FighterTask {
public:
    float range = 5;

    void Describe(TaskSettings& settings) override { settings.Field("range", range); }
    TaskStatus OnTick() override {
        return SuccessIf(std::ranges::any_of(PlayerControl::ListActivePlayer(), [this](const PlayerControl* other) {
            // The distance covers all three axes and includes the bound: with a range of 5, an
            // offset of {3, 0, 4} gives 25 <= 25 and counts.
            return IsEnemy(*other) && IsWithin(other->Object(), range);
        }));
    }
};

/// Whether anything hostile that still has health is near: a fighter, a projectile, a crate.
class EnemyObjectCondition : public FighterTask {
public:
    // Subclasses decide only what near means, through IsNear; the rest of the test is fixed here.
    TaskStatus OnTick() final {
        const HitAbleObject& self = *Fighter().hitObject;
        return SuccessIf(std::ranges::any_of(HitAbleObject::listAllHitAbleObject(), [&](const HitAbleObject* other) {
            // The null test must stay first, since the others dereference the entry. Teams are
            // compared between hit objects, not players, so that things without a PlayerControl
            // can count.
            return other != nullptr && !other->isDie() && !self.IsSameTeam(*other) && IsNear(other->Object());
        }));
    }

private:
    virtual bool IsNear(const SceneObject& other) const = 0;
};

class ConditionEnemyObjectAround final : public EnemyObjectCondition {
public:
    float range = 5;

    void Describe(TaskSettings& settings) override { settings.Field("range", range); }

private:
    // A radius around the fighter, with height included.
    bool IsNear(const SceneObject& other) const override { return IsWithin(other, range); }
};

class ConditionEnemyObjectInMinMaxXZ final : public EnemyObjectCondition {
public:
    Band band;

    void Describe(TaskSettings& settings) override { band.Describe(settings); }

private:
    // A box instead of a radius: height is ignored, and left and right count alike. With the
    // default band, {-2, 0, 1} is near and {4, 0, 1} is not. A minimum above 0 leaves out what is
    // too close on that axis.
    bool IsNear(const SceneObject& other) const override { return band.Contains(OffsetTo(other)); }
};

} // namespace

void AddSelfConditions(TaskTypes& types) {
    types.AddCondition<ConditionIsSick>("ConditionIsSick");
    types.AddCondition<ConditionIsDownStill>("ConditionIsDownStill");
    types.AddCondition<ConditionEnoughMana>("ConditionEnoughMana");
    types.AddCondition<ConditionFrontIsSaveFromCliff>("ConditionFrontIsSaveFromCliff");
    types.AddCondition<ConditionEnemyInCheckHit>("ConditionEnemyInCheckHit");
    types.AddCondition<ConditionOnEnemyAround>("ConditionOnEnemyAround");
    types.AddCondition<ConditionEnemyObjectAround>("ConditionEnemyObjectAround");
    types.AddCondition<ConditionEnemyObjectInMinMaxXZ>("ConditionEnemyObjectInMinMaxXZ");
    // Added as an action, unlike the rest: it succeeds on every tick, so it tests nothing.
    types.AddAction<ActionGetHpUnit>("ActionGetHpUnit");
}

} // namespace scrimo
