/*
 * Stores the rank and team of each league and builds teams from the player's cards. `MakeFighter`
 * reads the levels from the cards, and `MakeTeam` adds the identity and the standing in the
 * league. The result is a snapshot: a later upgrade does not reach a team already made, so a new
 * one has to be built and passed to `SetTeam`.
 */
#include "core/profile/user_game_model.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/rank_ladder.h"
#include "core/util/saturating.h"

namespace scrimo {
namespace {

// Points into the profile itself, so writing through the result changes the stored team. Null for
// a value that is no league.
TeamModel* TeamField(UserGameModel& profile, LeagueName league) {
    switch (league) {
    case LeagueName::STANDARD:
        return &profile.teamStandard;
    case LeagueName::BRAWL:
        return &profile.teamBrawl;
    case LeagueName::STORY:
        return &profile.teamStory;
    case LeagueName::ARENA:
        return &profile.teamArena;
    }
    return nullptr;
}

} // namespace

std::optional<LeagueStanding> UserGameModel::GetRank(LeagueName league) const {
    switch (league) {
    case LeagueName::STANDARD:
        return LeagueStanding{currentStandardRank, currentStandardRankBattle};
    case LeagueName::BRAWL:
        return LeagueStanding{currentBrawlRank, currentBrawlRankBattle};
    default:
        // Story and arena end here, and `MakeTeam` relies on the empty result to look for an arena
        // instead.
        return std::nullopt;
    }
}

void UserGameModel::SetRank(LeagueName league, std::string rank, int curBattle) {
    if (league == LeagueName::STANDARD) {
        currentStandardRank = std::move(rank);
        currentStandardRankBattle = curBattle;
    } else if (league == LeagueName::BRAWL) {
        currentBrawlRank = std::move(rank);
        currentBrawlRankBattle = curBattle;
    }
}

void UserGameModel::AddArenaScore(int delta) {
    // Losing 50 points from a score of 30 leaves 0.
    currentArenaScore = std::max(0, SaturatingAdd(currentArenaScore, delta));
}

const ArenaModel& UserGameModel::GetCurrentArena() const {
    // Worked out from the score on each call, so there is no stored arena to keep in step with it.
    return ArenaLookup::Instance().GetArenaByScore(currentArenaScore);
}

void UserGameModel::SetTeam(LeagueName league, TeamModel team) {
    if (TeamModel* field = TeamField(*this, league)) {
        *field = std::move(team);
    } else {
        LogError("UnknowTeam for SetTeam {}", EnumName(league));
    }
    // Profiles are compared by value, so without the counter storing an identical team would look
    // like no change.
    countSetTeam = SaturatingAdd(countSetTeam, 1);
}

TeamModel* UserGameModel::GetTeam(LeagueName league) {
    TeamModel* team = TeamField(*this, league);
    if (team == nullptr) {
        LogError("UnknowTeam for GetTeam {}", EnumName(league));
    }
    // A stored team without fighters counts as none, so callers must check for null even for a
    // valid league.
    return team != nullptr && !team->listCharacter.empty() ? team : nullptr;
}

PlayerInGame UserGameModel::MakeFighter(const std::string& heroName) const {
    PlayerInGame fighter{.player = "Player1", .characterName = heroName, .team = 0};
    const CardModel* heroCard = GetCardById(heroName);
    if (heroCard == nullptr) {
        // Returns before the skills are looked up, so a hero without a card has base skill levels
        // even if the player holds the skill cards.
        return fighter;
    }
    // The level is read whether or not the card is unlocked.
    fighter.level = heroCard->currentLevel;
    if (const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(heroName)) {
        const auto levelOf = [this](const std::string& skillId) {
            const CardModel* card = GetCardById(skillId);
            return card != nullptr ? card->currentLevel : 1;
        };
        fighter.skill1Level = levelOf(hero->skill1Id);
        fighter.skill2Level = levelOf(hero->skill2Id);
    }
    return fighter;
}

TeamModel UserGameModel::MakeTeam(LeagueName league, std::vector<PlayerInGame> fighters) const {
    // `SetUserName` already stores the shown form, but the field is public and may have been
    // filled another way.
    TeamModel team{.playerName = ShownName(userName),
                   .playerId = userId,
                   .portriatId = currentPortraitId,
                   .countryId = countryId,
                   .leagueName = EnumName(league),
                   .level = CurrentLevel(),
                   .listCharacter = std::move(fighters)};
    // Ranked leagues take their index from the rank ladder and the arena from its own table, so
    // `rankIndex` has meaning only together with the league. Story gets neither.
    if (const auto standing = GetRank(league)) {
        team.rankName = standing->rankName;
        team.rankIndex = RankLadder::Instance().GetRankIndex(team.rankName);
    } else if (league == LeagueName::ARENA) {
        team.rankName = GetCurrentArena().arenaId;
        team.rankIndex = ArenaLookup::Instance().GetArenaIndex(team.rankName);
    }
    return team;
}

TeamModel UserGameModel::CreateDefaultTeam(LeagueName teamFor) const {
    // Takes the first owned hero in collection order, not the strongest.
    if (const auto owned = std::ranges::find_if(cards, &CardModel::IsOwnedHero); owned != cards.end()) {
        return MakeTeam(teamFor, {MakeFighter(owned->cardId)});
    }
    LogError("Can't create default team player doesn't have any card, Use Pelorin as default");
    // With no hero unlocked, the first card serves if it is a hero, even a locked one; otherwise
    // the fixed name is used.
    const bool isFirstAHero = !cards.empty() && cards.front().cardType == CardType::Character;
    return MakeTeam(teamFor, {MakeFighter(isFirstAHero ? cards.front().cardId : "Pelorin")});
}

} // namespace scrimo
