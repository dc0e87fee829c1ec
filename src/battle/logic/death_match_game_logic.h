#pragma once

#include "battle/logic/base_game_logic.h"
#include "core/records/team_model.h"
#include "skills/extra_fighters.h"

namespace scrimo {

/// How one fighter has done in a battle.
struct DeathMatchPlayerModel {
    std::string player; ///< The slot.
    const CharacterModel* charModel = nullptr;
    int life = 0; ///< A life is lost when the dead fighter leaves the arena.
    Handle<PlayerControl> playerControl;
    int kill = 0;
    int dead = 0;
    float damage = 0; ///< Dealt.
    bool isWin = false;

    int Team() const;
    /// Alive, or with a life left.
    bool IsStanding() const;
};

/// The free death match, and the base of the arcade, ranked and arena battles: every fighter has lives, and the
/// last team, or the last fighter without a team, wins.
class DeathMatchGameLogic : public BaseGameLogic, public ExtraFighters {
public:
    /// Fights when no line-up has been handed over.
    std::vector<PlayerInGame> listDefaultPlayer;

    Template aicpu; ///< The behaviour tree of a hero that has none of its own.
    Template aicpu_pelorin, aicpu_dravik, aicpu_mesko, aicpu_taglo, aicpu_oskri, aicpu_korvu, aicpu_vharun,
        aicpu_aulana, aicpu_skorrid, aicpu_trundax, aicpu_pexil, aicpu_sparvok, aicpu_quillor, aicpu_morgrath,
        aicpu_pyravix, aicpu_torvak, aicpu_vosk;

    Event<> eventExtraPlayerAdd;

    /// In order of creation.
    std::vector<DeathMatchPlayerModel> listDeathMatchPlayer;

    /// Gives every hero the tree that `treeOf` has for its name.
    void SetAICPUs(const std::function<Template(const std::string& hero)>& treeOf);

    PlayerControl& AddExtraCharacter(const std::string& charName, int team, Vec3 pos, Vec3 faceDir,
                                     const Template& customCpuTemplate) override;
    bool IsExtraChar(const PlayerControl& fighter) const;

    /// Null for anything that is no fighter of this battle.
    DeathMatchPlayerModel* RecordOf(const SceneObject* fighter);
    /// The first winner's record; null before the end, or when nobody was left standing.
    const DeathMatchPlayerModel* FirstWinner() const;
    void WinDance() const;

    void OnStart() override;
    void OnFrame() override;

protected:
    /// Builds the line-up and starts the fight.
    virtual Routine Begin();

    void OnPlayerDieProcess(PlayerControl& /*diePlayer*/) override {}
    void OnPlayerDespawnProcess(PlayerControl& despawnPlayer) override;
    void OnPlayerFallResetProcess(PlayerControl& fallPlayer) override;

    /// The team that the menu has handed over, which is used only once, or else the default one.
    std::vector<PlayerInGame> TakeLineUp() const;
    /// Builds the slot's fighter with its behaviour tree and its record.
    PlayerControl& Enter(const PlayerInGame& slot, Vec3 position, int life);
    /// Enters a whole line-up, without control, at one spawn point after the other.
    void EnterAll(const std::vector<PlayerInGame>& lineUp);

    void SetLife(DeathMatchPlayerModel& record, int life) const;
    /// Puts the lives on the fighter's card alone.
    void ShowLife(const DeathMatchPlayerModel& record, int life) const;
    /// Counts the death, and brings the fighter back if it has a life left.
    void LoseLife(DeathMatchPlayerModel& record);
    void EndGame(const std::function<bool(const DeathMatchPlayerModel&)>& hasWon);

    const Template& GetAICPUByName(std::string_view name) const;

private:
    void CreditKill(const DeathMatchPlayerModel& victim);
    void CheckEndGame();
    void TallyDamage();
    void ReviveAndHealAll();

    std::vector<Handle<PlayerControl>> listExtraCharacter;
    float lastHitTimeStamp = 0; ///< Of the latest hit that the tally has seen.
};

} // namespace scrimo
