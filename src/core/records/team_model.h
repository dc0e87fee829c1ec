#pragma once

#include <string>
#include <vector>

namespace scrimo {

/// One fighter of a team.
struct PlayerInGame {
    std::string player{}; ///< the slot: "Player1", "Player2" or "AI"
    std::string characterName{};
    int team = -1; ///< 0 is the player's side
    bool isAI = false;
    int level = 1;
    int skill1Level = 1;
    int skill2Level = 1;

    bool operator==(const PlayerInGame&) const = default;
};

/// Up to three fighters and who owns them. A team without fighters counts as no team.
struct TeamModel {
    std::string playerName{};
    std::string playerId{};
    std::string portriatId{};
    std::string countryId{};
    std::string leagueName{}; ///< the name of a LeagueName
    std::string rankName{};   ///< the owner's rank in that league, or the owner's arena
    int rankIndex = 0;
    int level = 0;
    std::vector<PlayerInGame> listCharacter{};
    int random = 0;

    bool operator==(const TeamModel&) const = default;
};

/// Both sides of a ranked or arena battle, handed from the versus intro to the battle.
struct PVPModel {
    std::string leagueName{};
    TeamModel pvpTeam1{}; ///< the player's
    TeamModel pvpTeam2{};
};

} // namespace scrimo
