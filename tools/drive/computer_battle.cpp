/*
 * Starts a battle from a given line-up without going through the menus, plays it in its own world
 * and measures it from outside. The constructor starts the game, stores the line-up in the prefs
 * and runs frames until the game logic lists as many fighters as were sent. Play then puts an
 * observer on each of them, adds a keyboard player for player 1, and runs to the end or the time
 * limit. The report joins what the observers counted with the results that the logic holds.
 */
#include "drive/computer_battle.h"

#include "battle/logic/death_match_game_logic.h"
#include "content/game.h"
#include "core/records/admissions.h"
#include "core/records/prefs.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/tier_terms.h"
#include "drive/newcomer.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "fighters/skill_caster.h"

namespace scrimo::drive {
namespace {

constexpr float startUpLimit = 30;

/// Fills in the report of the fighter on its object.
class Observer final : public Component {
public:
    FighterReport report;

    void OnCreate() override {
        fighter_ = Require<PlayerControl>();
        for (std::size_t slot = 0; slot < fighter_->slotSkill.size(); ++slot) {
            // Each handler keeps its own copy of the slot. Since casts has two entries, at()
            // throws for a third slot instead of writing past the array.
            fighter_->slotSkill[slot]->eventSkillStart.Bind(*this, [this, slot] { ++report.casts.at(slot); });
        }
    }

    void OnFrame() override {
        const bool isBusy =
            !fighter_->canControl || fighter_->isSick() || fighter_->isAttack || fighter_->IsUsingSkill();
        // A stretch of idleness starts over when the fighter is busy, gets more than 1 away from
        // where the stretch began, or has no enemy in play. Shuffling about within that distance
        // still counts as idle.
        if (isBusy || Distance(Position(), spot_) > 1 || !HasEnemyInPlay()) {
            spot_ = Position();
            idleTime_ = 0;
        }
        idleTime_ += frameTime;
        report.longestIdle = std::max(report.longestIdle, idleTime_);
    }

private:
    bool HasEnemyInPlay() const {
        return std::ranges::any_of(PlayerControl::ListActivePlayer(),
                                   [this](const PlayerControl* other) { return !fighter_->IsSameTeam(*other); });
    }

    Handle<PlayerControl> fighter_;
    Vec3 spot_;
    float idleTime_ = 0;
};

/// Stores the line-up as the menu would, for any mode.
void HandOver(const std::vector<PlayerInGame>& lineUp, Random random) {
    const std::string league = EnumName(LeagueName::STANDARD);
    PVPModel match{.leagueName = league, .pvpTeam1 = {.leagueName = league}, .pvpTeam2 = {.leagueName = league}};
    // Any team other than 0 ends up in the second one.
    for (const PlayerInGame& slot : lineUp) {
        (slot.team == 0 ? match.pvpTeam1 : match.pvpTeam2).listCharacter.push_back(slot);
    }
    prefs::SetRecord(GlobalPrefKey::PVPModel, match);
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam, TeamModel{.listCharacter = lineUp});
    prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 1);

    const int tier = random.Int(0, difficultyTierCount);
    ArcadeAdmission ticket{.bet = TierTerms::Of(LeagueName::STORY, tier).value().fee,
                           .difficultTier = tier,
                           .rewardCurrency = {KVCurrency::DIAMOND, 0}};
    const auto stages = ArcadeStageLookup::Instance().StagesOf(ticket.difficultTier);
    // The index only has meaning within the stages of the tier drawn above, so the two must be
    // stored together.
    ticket.randArcadeWaveIndex = static_cast<int>(random.Index(stages.size()));
    prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ticket);
}

} // namespace

PlayerInGame NewcomerFighter(std::string hero, int team) {
    return {.player = slots::player1, .characterName = std::move(hero), .team = team};
}

ComputerBattle::ComputerBattle(const std::vector<PlayerInGame>& lineUp, std::uint64_t seed, Mode mode)
    : world_(seed), fighterCount_(lineUp.size()) {
    world_.log.printFrom = LogLevel::Error;
    StartGame(world_, {.scene = EnumName(mode)});
    // A generator of its own makes the tier and the stage depend on the seed alone. The records
    // have to be stored before the wait below runs the frames that bring in the fighters.
    HandOver(lineUp, Random(seed));
    const auto haveEntered = [this] {
        logic_ = FindFirst<DeathMatchGameLogic>();
        return logic_ && logic_->listDeathMatchPlayer.size() == fighterCount_;
    };
    if (!world_.RunUntil(haveEntered, startUpLimit)) {
        throw std::runtime_error("the battle did not begin");
    }
}

bool ComputerBattle::HasEnded() const { return logic_->isGameEnd; }

BattleReport ComputerBattle::Play() {
    world_.MakeCurrent();
    // Should the list grow during the battle, later entries stay out of the report. The span is
    // taken afresh for each loop, because a growing list may move its elements.
    const auto entrants = [this] { return std::span(logic_->listDeathMatchPlayer).first(fighterCount_); };
    for (const DeathMatchPlayerModel& entrant : entrants()) {
        entrant.playerControl->Object().Add<Observer>().report.hero = entrant.charModel->name;
        if (entrant.player == slots::player1) {
            entrant.playerControl->Object().Add<Newcomer>();
        }
    }
    logic_->eventPlayerFallToResetPos.Bind([](const PlayerControl& fighter) {
        // Fighters from outside the line-up have no observer, and their falls are not counted.
        if (auto* observer = fighter.Get<Observer>()) {
            ++observer->report.falls;
        }
    });

    // Leaves the start-up out of the battle's length.
    const float start = world_.Time();
    BattleReport report;
    report.hasEnded = world_.RunUntil([this] { return HasEnded(); }, timeLimit);
    report.seconds = world_.Time() - start;
    report.errors = world_.log.Lines(LogLevel::Error);
    for (const DeathMatchPlayerModel& entrant : entrants()) {
        FighterReport& fighter = report.fighters.emplace_back(entrant.playerControl->Require<Observer>().report);
        const HitAbleObject& health = *entrant.playerControl->hitObject;
        fighter.isWin = entrant.isWin;
        // With life at 3 and 40 of 100 health this gives 2 + 0.4 = 2.4. With life at 0 the maximum
        // turns -1 into 0, so the sum never drops below zero.
        fighter.livesLeft = std::max(static_cast<float>(entrant.life - 1), 0.0f) +
                            Clamp01(health.m_CurrentHealth / health.m_StartingHealth);
    }
    return report;
}

} // namespace scrimo::drive
