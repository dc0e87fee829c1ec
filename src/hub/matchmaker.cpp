/*
 * Picks an opponent for a team out of a short memory of earlier requests, and makes one up when no
 * rival is remembered. A match first forgets the requests that the new one replaces, then searches
 * what is left, and only then remembers the new team, so a team never meets itself. The memory is
 * kept latest first, and both the choice among rivals and the trimming of old entries rely on that
 * order.
 */
#include "hub/matchmaker.h"

#include "core/tables/arena_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/rank_ladder.h"
#include "core/util/text.h"

namespace scrimo {
namespace {

struct HousePlayer {
    const char* name;
    const char* countryId;
    const char* portraitId;
};

constexpr HousePlayer housePlayers[] = {
    {"Wickwick", "ie", "Lantern"}, {"Mothlight", "se", "Sparvok"},   {"Tin Comet", "jp", "Dravik"},
    {"Bramble", "ca", "Korvu"},    {"Paper Moth", "br", "Skorrid"},  {"Old Thimble", "nz", "Torvak"},
    {"Juniper", "ke", "Aulana"},   {"Kite String", "th", "Pelorin"}, {"Dusk Dancer", "mx", "Taglo"},
    {"Cinderpip", "pl", "Mesko"},  {"Marbles", "in", "Trundax"},     {"Nightjar", "pt", "Quillor"},
};

/// Of no id of the game's form, so that no peer can pass for the house.
constexpr std::string_view houseIdPrefix = "house:";

/// A house team gains a fighter, and may field a higher rarity, every so many ranks.
constexpr int ranksPerStep = 2;
constexpr int lastStep = 2;

// The mean is rounded down: levels 3, 4 and 4 give 11 / 3 = 3. The team needs at least one
// fighter, since their number is the divisor.
int MeanOf(const TeamModel& team, int PlayerInGame::*level) {
    int sum = 0;
    for (const PlayerInGame& fighter : team.listCharacter) {
        sum += fighter.*level;
    }
    return sum / static_cast<int>(team.listCharacter.size());
}

std::vector<std::string> HeroesUpTo(Rarity rarity) {
    std::vector<std::string> names;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        if (hero.rarity <= rarity) {
            names.push_back(hero.name);
        }
    }
    return names;
}

} // namespace

Matchmaker::Matchmaker(std::uint64_t seed) : random(seed) {
    CharacterLookup::Instance();
    RankLadder::Instance();
    ArenaLookup::Instance();
}

bool Matchmaker::IsPeersId(std::string_view id) {
    // Plain ranges instead of std::isalnum keep the answer independent of the locale. The colon is
    // not among them, which is what shuts out the ids of the house.
    const auto isOfTheForm = [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '-' || character == '_';
    };
    return !id.empty() && id.size() <= longestId && std::ranges::all_of(id, isOfTheForm);
}

TeamModel Matchmaker::Match(const TeamModel& team, const Requester& requester) {
    const auto isOfLeague = [&](const TeamModel& other) { return other.leagueName == team.leagueName; };
    const auto rankGap = [&](const TeamModel& other) {
        // Widened before the subtraction, because the ranks come from peers and the difference of
        // two ints may not fit an int: 2147483647 and -1 are 2147483648 apart.
        return std::abs(std::int64_t{other.rankIndex} - team.rankIndex);
    };

    // Player ids are handed out with every match, so one that comes from elsewhere takes no other team's place.
    const auto isOfThePlayer = [&](const Request& other) {
        return isOfLeague(other.team) && other.team.playerId == team.playerId;
    };
    // A request with this player's id from another address stays, but isRival passes over it, so
    // it is no opponent here and remains one for other players.
    std::erase_if(recent, [&](const Request& other) {
        return (isOfThePlayer(other) && other.requester.address == requester.address) ||
               other.requester.connection == requester.connection;
    });
    const auto isRival = [&](const Request& other) { return isOfLeague(other.team) && !isOfThePlayer(other); };
    // Ranks above and below count alike: for rank 5, rivals at 3, 6 and 9 have gaps of 2, 1 and 4,
    // so 1 is the nearest. It stays empty when there is no rival, and then the second loop finds
    // no candidate either.
    std::optional<std::int64_t> nearestGap;
    for (const Request& other : recent) {
        if (isRival(other) && (!nearestGap || rankGap(other.team) < *nearestGap)) {
            nearestGap = rankGap(other.team);
        }
    }
    // The latest of each address at that rank.
    std::vector<const Request*> candidates;
    // The first request met of an address is its latest, and later ones of that address are
    // skipped. The pointers hold only as long as the memory is unchanged.
    for (const Request& other : recent) {
        if (isRival(other) && rankGap(other.team) == nearestGap &&
            std::ranges::none_of(candidates, [&](const Request* candidate) {
                return candidate->requester.address == other.requester.address;
            })) {
            candidates.push_back(&other);
        }
    }
    // The team is copied out here, before the changes below can move or remove the entry it comes
    // from.
    TeamModel opponent = candidates.empty()       ? MakeHouseTeam(team)
                         : candidates.size() == 1 ? candidates.front()->team
                                                  : candidates[random.Index(candidates.size())]->team;

    recent.push_front({team, requester});
    const auto isOfAddress = [&](const Request& other) { return other.requester.address == requester.address; };
    // Each call adds one team, so an address is at most one over its limit and dropping one is
    // enough.
    if (std::cmp_greater(std::ranges::count_if(recent, isOfAddress), teamsPerAddress)) {
        // The search from the back finds the oldest entry. The base of a reverse iterator lies one
        // past its element, hence the step back.
        recent.erase(std::ranges::find_if(recent.rbegin(), recent.rend(), isOfAddress).base() - 1);
    }
    // Cuts from the back, so the oldest go; the minimum keeps the memory from growing with blank
    // entries.
    recent.resize(std::min(recent.size(), teamsRemembered));
    return opponent;
}

TeamModel Matchmaker::MakeHouseTeam(const TeamModel& challenger) {
    const HousePlayer& player = housePlayers[random.Index(std::size(housePlayers))];
    TeamModel team{.playerName = player.name,
                   .playerId = std::string(houseIdPrefix) + player.name,
                   .portriatId = player.portraitId,
                   .countryId = player.countryId,
                   .leagueName = challenger.leagueName,
                   .rankName = challenger.rankName,
                   .rankIndex = challenger.rankIndex,
                   .level = std::max(1, challenger.level)};

    // Ranks 0 and 1 give step 0, 2 and 3 give 1, and 4 or more give 2. The step is both the
    // highest rarity allowed and one less than the number of fighters.
    const int step = std::clamp(challenger.rankIndex / ranksPerStep, 0, lastStep);
    std::vector<std::string> heroes = HeroesUpTo(static_cast<Rarity>(step));
    // Two of one hero on a small screen are told apart only by their rings, so the house leaves the sender's alone
    // while it has enough others.
    for (const PlayerInGame& fighter : challenger.listCharacter) {
        // One hero more than needed must be left before another is taken out. At step 2, with five
        // heroes to choose from and three of them in the challenger's team, two go and the third
        // stays available.
        if (heroes.size() > static_cast<std::size_t>(step) + 1) {
            std::erase_if(heroes,
                          [&](const std::string& hero) { return EqualsIgnoringCase(hero, fighter.characterName); });
        }
    }
    // Each hero drawn leaves the list, so no name comes twice; if the list runs out first, the
    // team is smaller.
    for (int count = 0; count <= step && !heroes.empty(); ++count) {
        const std::string hero = heroes[random.Index(heroes.size())];
        std::erase(heroes, hero);
        team.listCharacter.push_back({.player = "AI",
                                      .characterName = hero,
                                      .team = 1,
                                      .isAI = true,
                                      .level = MeanOf(challenger, &PlayerInGame::level),
                                      .skill1Level = MeanOf(challenger, &PlayerInGame::skill1Level),
                                      .skill2Level = MeanOf(challenger, &PlayerInGame::skill2Level)});
    }
    return team;
}

} // namespace scrimo
