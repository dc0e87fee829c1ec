#pragma once

#include "battle/logic/death_match_game_logic.h"
#include "core/records/admissions.h"
#include "core/tables/arcade_stage_lookup.h"

namespace scrimo {

/// The player's team against one wave of enemies after another. A lost run can be continued.
class ArcadeGameLogic final : public DeathMatchGameLogic {
public:
    float waveDelay = 1;           ///< From a wave's announcement to its arrival.
    ArcadeWaveList arcadeWaveList; ///< At least one wave. The ticket's stage takes its place.

    Event<> eventWaveComing;
    Event<> eventWaveSpawend;

    int currentWaveIndex = 0;

    int WaveCount() const { return static_cast<int>(arcadeWaveList.listWave.size()); }
    bool IsLost() const;

    /// Brings the player's fighters back with all their lives. Only a lost run can be continued.
    void ContinuePlay();
    void SaveArcadeResult() const;

protected:
    Routine Begin() override;
    void OnPlayerDespawnProcess(PlayerControl& despawnPlayer) override;

private:
    Routine SpawnEnemyWave();
    bool IsWaveClear() const;
    void CheckWave();
    void CheckGameOver();

    RoutineHandle ctWaveDelay; ///< Runs while a wave is on its way.
};

/// A tier or a stage that does not exist counts as the first.
const ArcadeWaveList& StageOf(const ArcadeAdmission& ticket);

} // namespace scrimo
