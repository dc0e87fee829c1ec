/*
 * Fights one player side against a sequence of enemy waves. The opening routine enters the
 * line-up, holds it still and launches the first wave; after that the despawn reports drive
 * everything. Each takes a life, then tests for a lost run, then for a beaten wave, which launches
 * the next one or ends the battle. The wave index, the handle of the wave routine and the
 * inherited fighter records are the state these steps share.
 */
#include "battle/logic/arcade_game_logic.h"

#include "battle/hud/fighter_card.h"
#include "battle/teams.h"
#include "core/profile/tickets.h"
#include "core/util/kv_util_rand.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

constexpr float continueDelay = 0.75f;

} // namespace

const ArcadeWaveList& StageOf(const ArcadeAdmission& ticket) {
    auto stages = ArcadeStageLookup::Instance().StagesOf(ticket.difficultTier);
    if (stages.empty()) {
        stages = ArcadeStageLookup::Instance().StagesOf(0);
    }
    return stages[KvUtilRand::IsSaveIndex(stages, ticket.randArcadeWaveIndex) ? ticket.randArcadeWaveIndex : 0];
}

Routine ArcadeGameLogic::Begin() {
    // The ticket that the result pays by; without one the scene's own stage is fought.
    if (const auto ticket = GetTicket<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission)) {
        arcadeWaveList = StageOf(*ticket);
    }
    EnterAll(TakeLineUp());
    for (const DeathMatchPlayerModel& record : listDeathMatchPlayer) {
        record.playerControl->DoSetFacingDirection(axis::right);
    }
    co_await NextFrame();
    co_await HoldBeforeFight();
    AddNameTag(slots::player1, "Player");
    ctWaveDelay = Start(SpawnEnemyWave());
}

Routine ArcadeGameLogic::SpawnEnemyWave() {
    eventWaveComing.Raise();
    // Records of beaten enemies stay in the list, so in later waves some of them have no card left
    // to remove.
    for (const DeathMatchPlayerModel& record : listDeathMatchPlayer) {
        if (PlayerOnScreenHUD* card = record.Team() == teams::enemy ? CardOf(*record.playerControl) : nullptr) {
            card->Object().Destroy();
        }
    }
    co_await Seconds(waveDelay);
    for (const PlayerInGame& slot : arcadeWaveList.listWave.at(currentWaveIndex).ToListPlayerInGame()) {
        // With a single life, LoseLife brings the enemy to 0 and starts no respawn, which lets the
        // wave be cleared.
        Enter(slot, RandomSpawnPoint(), 1);
    }
    eventWaveSpawend.Raise();
}

void ArcadeGameLogic::OnPlayerDespawnProcess(PlayerControl& despawnPlayer) {
    DeathMatchPlayerModel* record = RecordOf(&despawnPlayer.Object());
    if (record == nullptr) {
        return;
    }
    LoseLife(*record);
    // The loss is tested first and sets isGameEnd, so a lost run does not also move on to the next
    // wave.
    if (!isGameEnd) {
        CheckGameOver();
    }
    if (!isGameEnd && despawnPlayer.hitObject->m_team == teams::enemy) {
        CheckWave();
    }
}

void ArcadeGameLogic::CheckGameOver() {
    const auto standsForPlayer = [](const auto& record) {
        return record.Team() == teams::player && record.IsStanding();
    };
    if (std::ranges::none_of(listDeathMatchPlayer, standsForPlayer)) {
        EndGame([](const DeathMatchPlayerModel& record) { return record.Team() != teams::player; });
    }
}

bool ArcadeGameLogic::IsWaveClear() const {
    const auto isLivingEnemy = [](const auto& record) { return record.Team() == teams::enemy && record.life > 0; };
    // A wave that has not arrived yet has not been beaten.
    return !ctWaveDelay.IsRunning() && std::ranges::none_of(listDeathMatchPlayer, isLivingEnemy);
}

void ArcadeGameLogic::CheckWave() {
    if (!IsWaveClear()) {
        return;
    }
    if (currentWaveIndex + 1 < WaveCount()) {
        // Raised before the routine starts, because the routine reads it to choose the wave. With
        // three waves, indices 0 and 1 lead on and index 2 ends in victory.
        ++currentWaveIndex;
        ctWaveDelay = Start(SpawnEnemyWave());
    } else {
        EndGame([](const DeathMatchPlayerModel& record) { return record.Team() == teams::player; });
    }
}

bool ArcadeGameLogic::IsLost() const {
    const DeathMatchPlayerModel* winner = FirstWinner();
    // A run lost before any enemy has entered has no winner at all, so null counts as lost too.
    return isGameEnd && (winner == nullptr || winner->Team() != teams::player);
}

void ArcadeGameLogic::ContinuePlay() {
    if (!IsLost()) {
        return;
    }
    isGameEnd = false;
    for (DeathMatchPlayerModel& record : listDeathMatchPlayer) {
        record.isWin = false;
        if (record.Team() == teams::player && !IsExtraChar(*record.playerControl)) {
            // Lives return before the delayed respawn, so the side already counts as standing
            // while it waits.
            SetLife(record, maxLife);
            Start(DelayRespawnPlayer(record.playerControl, RandomSpawnPoint(), continueDelay));
        }
    }
    // The last enemy may have fallen after the run was lost, when despawns no longer test the
    // wave. Without this call the battle would wait for a despawn that never comes.
    CheckWave();
}

void ArcadeGameLogic::SaveArcadeResult() const {
    const bool isWon = isGameEnd && !IsLost();
    // Losing at index 2 of five waves gives 2 beaten and a progress of 0.4.
    const int beaten = isWon ? WaveCount() : currentWaveIndex;
    prefs::SetRecord(GlobalPrefKey::StrLastArcadeResult,
                     ArcadeResult{.winnerTeam = isWon ? teams::player : teams::enemy,
                                  .beatWave = beaten,
                                  .progress = static_cast<float>(beaten) / static_cast<float>(WaveCount())});
}

} // namespace scrimo
