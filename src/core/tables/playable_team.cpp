#include "core/tables/playable_team.h"

#include "core/records/card_model.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/rank_ladder.h"
#include "engine/scene/world.h"

namespace scrimo {
namespace {

constexpr std::size_t largestTeam = 3;
constexpr int highestPlayerLevel = 9999;
/// In bytes. A name is at most twelve characters, and every id and rank is shorter than this.
constexpr std::size_t longestText = 64;
constexpr int noRank = -1;

bool IsShort(const std::string& text) { return text.size() <= longestText; }

std::size_t LadderLength(LeagueName league) {
    return league == LeagueName::ARENA ? ArenaLookup::Instance().listArena.size()
                                       : RankLadder::Instance().listRank.size();
}

bool IsKnownFighter(const PlayerInGame& fighter) {
    return IsShort(fighter.player) && CharacterLookup::Instance().GetCharacterModel(fighter.characterName) != nullptr;
}

} // namespace

std::optional<TeamModel> PlayableTeam(TeamModel team) {
    const std::optional<LeagueName> league = ParseEnum<LeagueName>(team.leagueName);
    const std::vector<PlayerInGame>& fighters = team.listCharacter;
    const bool isSound = league && team.rankIndex >= noRank && std::cmp_less(team.rankIndex, LadderLength(*league)) &&
                         team.level >= 0 && team.level <= highestPlayerLevel && !fighters.empty() &&
                         fighters.size() <= largestTeam &&
                         std::ranges::all_of(std::array{&team.playerName, &team.playerId, &team.portriatId,
                                                        &team.countryId, &team.rankName},
                                             [](const std::string* text) { return IsShort(*text); }) &&
                         std::ranges::all_of(fighters, IsKnownFighter);
    if (!isSound) {
        return std::nullopt;
    }
    const int topLevel = std::max(1, PerWorld<CardCurve>().maxLevel);
    for (PlayerInGame& fighter : team.listCharacter) {
        for (int* level : {&fighter.level, &fighter.skill1Level, &fighter.skill2Level}) {
            *level = std::clamp(*level, 1, topLevel);
        }
    }
    return team;
}

} // namespace scrimo
