#pragma once

#include "skills/skill.h"

namespace scrimo {

// Skills that leave something in the arena, which stays in play however the cast ends.

class VoskBarrierCaster final : public Skill {
public:
    static constexpr int shoveState = 1250;

    Template fxBarrier; ///< A `Barrier`.

private:
    Routine CastingSkill() override;

    bool isSpawnBarrier = false;
};

class FrostCaster final : public Skill {
public:
    static constexpr int breathState = 1100;

    Template fxFrostTemplate; ///< A `FrostBreath`.
    float frostDuration = 2;

private:
    Routine CastingSkill() override;

    bool isSpawnFrost = false;
};

/// Marks the ground under the nearest enemy, or some way ahead, and then raises a cross there.
class CrossCaster final : public Skill {
public:
    static constexpr int markState = 1270;
    static constexpr int raiseState = 1271;

    Template crossTemplate; ///< A `MorgrathCross`.
    Template fxCrossPreSpawn;
    Template fxCrossSpawn;
    float castRange = 3;

private:
    Routine CastingSkill() override;
    Vec3 ChooseSpot() const;
    void RaiseCross() const;

    bool isSpawnCross = false; ///< The spot of this cast is chosen.
    Vec3 crossSpawnPos;
};

/// Summons a short-lived computer-controlled copy, whose attack is the skill's strength. Where the battle takes no
/// extra fighters, the skill succeeds without one.
class IllusionCaster final : public Skill {
public:
    static constexpr int summonState = 1280;
    static constexpr float copyLife = 10;

    Template aicpu_Illusion;
    Handle<SceneObject> soundEvent; ///< Shown while the skill runs.

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override { SetShown(soundEvent, false); }
    void Summon() const;
};

} // namespace scrimo
