#include "core/tables/playable_team.h"

#include "core/profile/player_name.h"
#include "core/records/card_model.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/rank_ladder.h"
#include "engine/scene/world.h"

namespace scrimo {
namespace {

constexpr std::size_t largestTeam = 3;
constexpr int highestPlayerLevel = 9999;
/// In bytes. Every id and rank is shorter than the longest name.
constexpr std::size_t longestText = longestNameBytes;
constexpr int noRank = -1;

bool IsShort(const std::string& text) { return text.size() <= longestText; }

std::size_t LadderLength(LeagueName league) {
    return league == LeagueName::ARENA ? ArenaLookup::Instance().listArena.size()
                                       : RankLadder::Instance().listRank.size();
}

/// As the league's ladder spells the rank at that place, and empty for none. The arcade's league keeps what it has,
/// since it has no ladder and a game sends its default.
std::string RankNameAt(LeagueName league, int index, std::string name) {
    if (league == LeagueName::STORY) {
        return name;
    }
    if (index == noRank) {
        return {};
    }
    const auto place = static_cast<std::size_t>(index);
    return league == LeagueName::ARENA ? ArenaLookup::Instance().listArena.at(place).arenaId
                                       : RankLadder::Instance().listRank.at(place).rankName;
}

} // namespace

std::optional<std::vector<PlayerInGame>> PlayableFighters(std::vector<PlayerInGame> fighters, TeamOwner owner) {
    if (fighters.empty()) {
        return std::nullopt;
    }
    const int topLevel = std::max(1, PerWorld<CardCurve>().maxLevel);
    for (PlayerInGame& fighter : fighters) {
        const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(fighter.characterName);
        if (hero == nullptr || !IsShort(fighter.player)) {
            return std::nullopt;
        }
        // Pictures and looks are found by the table's spelling.
        fighter.characterName = hero->name;
        if (owner == TeamOwner::AnotherPlayer) {
            for (int* level : {&fighter.level, &fighter.skill1Level, &fighter.skill2Level}) {
                *level = std::clamp(*level, 1, topLevel);
            }
        }
    }
    return fighters;
}

std::optional<TeamModel> PlayableTeam(TeamModel team, TeamOwner owner) {
    const std::optional<LeagueName> league = ParseEnum<LeagueName>(team.leagueName);
    const bool isSound = league && team.rankIndex >= noRank && std::cmp_less(team.rankIndex, LadderLength(*league)) &&
                         team.level >= 0 && team.level <= highestPlayerLevel &&
                         team.listCharacter.size() <= largestTeam &&
                         std::ranges::all_of(std::array{&team.playerName, &team.playerId, &team.portriatId,
                                                        &team.countryId, &team.leagueName, &team.rankName},
                                             [](const std::string* text) { return IsShort(*text); });
    auto fighters = isSound ? PlayableFighters(std::move(team.listCharacter), owner) : std::nullopt;
    if (!fighters) {
        return std::nullopt;
    }
    team.listCharacter = *std::move(fighters);
    team.playerName = ShownName(team.playerName);
    // The caption of a rank is found by its name, while matches are made by its place.
    team.rankName = RankNameAt(*league, team.rankIndex, std::move(team.rankName));
    return team;
}

} // namespace scrimo
