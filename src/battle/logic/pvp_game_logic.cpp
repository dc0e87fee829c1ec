/*
 * Sets up a battle of two teams with one life each and stores its outcome. Begin takes the stored
 * match, or the default line-up if there is none that can be used, then lets ReadTerms say who
 * plays the first side and how many levels the opponents gain, and enters each side on its own
 * half of the spawn points. The arena differs in its terms alone. The league name that Begin sets
 * decides later whether SavePvpResult writes anything.
 */
#include "battle/logic/pvp_game_logic.h"

#include "battle/intro/team_view.h"
#include "battle/teams.h"
#include "core/profile/tickets.h"
#include "core/tables/playable_team.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

// Levels that the opponents gain for each tier of the ticket: tier 3 gives them 2 * 3 = 6.
constexpr int levelsPerTier = 2;

} // namespace

PVPGameLogic::Terms PVPGameLogic::ReadTerms(const std::string& storedLeague) {
    // The ticket that the result pays by, read for the league that the result names.
    const auto league = ParseEnum<LeagueName>(storedLeague);
    // An unknown league and a missing ticket both end at the fallback ticket.
    const auto ticket = (league ? GetTicket<PVPAdmission>(GlobalPrefKey::StrPVPAdmission, *league) : std::nullopt)
                            .value_or(PVPAdmission::Fallback());
    return {.leagueName = storedLeague,
            .isPlayedByHand = storedLeague != EnumName(LeagueName::BRAWL),
            .opponentLevelBonus = levelsPerTier * ticket.difficultTier};
}

PVPGameLogic::Terms ArenaGameLogic::ReadTerms(const std::string& /*storedLeague*/) {
    const auto ticket = GetTicket<ArenaAdmission>(GlobalPrefKey::StrArenaAdmission);
    // Without a ticket the computer plays the player's side as well.
    isAuto = !ticket || ticket->isAuto;
    return {.leagueName = EnumName(LeagueName::ARENA), .isPlayedByHand = !isAuto};
}

Routine PVPGameLogic::Begin() {
    const PVPModel match = StoredMatch().value_or(DefaultMatch());
    const Terms terms = ReadTerms(match.leagueName);
    leagueName = terms.leagueName;
    prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 0);

    ShowOwner(match.pvpTeam1, *textPlayerName1, *flagPlayer1);
    ShowOwner(match.pvpTeam2, *textPlayerName2, *flagPlayer2);
    mobileControlCanvas->SetActive(terms.isPlayedByHand);

    if (listSpawnpoint.size() < 2 * teamSize) {
        LogError("PVP Spawn point need to be six, Auto Assign");
        // Points that are already set stay, and only the missing ones become copies of the first.
        // With four points, slots 4 and 5 both stand on the first one.
        listSpawnpoint.resize(2 * teamSize, listSpawnpoint.front());
    }
    EnterSide(match.pvpTeam1.listCharacter, 0, !terms.isPlayedByHand, 0);
    // The second side begins at slot 3 even when the first side has fewer fighters.
    EnterSide(match.pvpTeam2.listCharacter, teamSize, true, terms.opponentLevelBonus);

    co_await NextFrame();
    AddNameTag(slots::player1, "Player");
    co_await HoldBeforeFight();
}

std::optional<PVPModel> PVPGameLogic::StoredMatch() {
    const auto stored = prefs::GetRecord<PVPModel>(GlobalPrefKey::PVPModel);
    if (!stored) {
        return std::nullopt;
    }
    auto player = PlayableTeam(stored->pvpTeam1, TeamOwner::ThePlayer);
    auto opponent = PlayableTeam(stored->pvpTeam2, TeamOwner::AnotherPlayer);
    // The intro takes the league from the player's team, and shows no other.
    const auto league = ParseEnum<LeagueName>(stored->leagueName);
    // PlayableTeam may return nothing, so the player's team is tested before its league is read.
    // The record's league must be known, must not be the story, and must match that of the
    // player's team.
    const bool isVersus = league && *league != LeagueName::STORY && player && stored->leagueName == player->leagueName;
    if (!player || !opponent || !isVersus) {
        LogError("The teams under PVPModel cannot fight");
        return std::nullopt;
    }
    // Each side as the versus intro writes it, so that the battle decides between the two.
    for (const auto& [team, number] : {std::pair{&*player, teams::player}, {&*opponent, teams::enemy}}) {
        for (PlayerInGame& slot : team->listCharacter) {
            slot.team = number;
        }
    }
    return PVPModel{stored->leagueName, *std::move(player), *std::move(opponent)};
}

PVPModel PVPGameLogic::DefaultMatch() const {
    PVPModel match;
    for (const PlayerInGame& slot : listDefaultPlayer) {
        (slot.team == teams::player ? match.pvpTeam1 : match.pvpTeam2).listCharacter.push_back(slot);
    }
    return match;
}

// The side is taken by value, so the changes to its slots do not reach the match. A side longer
// than its half runs on into the following slots, and past the end of the list it uses the first
// point.
void PVPGameLogic::EnterSide(std::vector<PlayerInGame> side, std::size_t firstSpawnSlot, bool isComputer,
                             int levelBonus) {
    std::size_t spawnSlot = firstSpawnSlot;
    for (PlayerInGame& slot : side) {
        if (isComputer) {
            slot.isAI = true;
            slot.player = slots::ai;
        }
        // The sum is formed as a double, so adding the bonus cannot overflow an integer before
        // ToInt converts it.
        slot.level = ToInt(static_cast<double>(slot.level) + levelBonus);
        Enter(slot, listSpawnpoint[spawnSlot < listSpawnpoint.size() ? spawnSlot : 0], 1).canControl = false;
        ++spawnSlot;
    }
}

void PVPGameLogic::SavePvpResult() const {
    if (leagueName.empty()) {
        return;
    }
    // A draw is stored too, or the result screen would pay for an earlier battle.
    const DeathMatchPlayerModel* winner = FirstWinner();
    prefs::SetRecord(
        GlobalPrefKey::StrLastPVPResult,
        PVPResult{.leagueName = leagueName, .winnerTeam = winner != nullptr ? winner->Team() : HitAbleObject::noTeam});
}

} // namespace scrimo
