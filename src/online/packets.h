#pragma once

#include "core/records/team_model.h"
#include "engine/scene/world.h"
#include "services/network/url.h"

#include <optional>

namespace scrimo {

/// The names that the game and the team hub share.
namespace teamhub {
inline constexpr const char* path = "/teamhub";
inline constexpr const char* hello = "Hello";
inline constexpr const char* helloAck = "HelloAck";
inline constexpr const char* matching = "Matching";
inline constexpr const char* matchResult = "MatchResult";
} // namespace teamhub

/// What every hub packet carries.
struct NetworkCommand {
    std::optional<std::string> cmd;
    std::optional<std::string> token;
    WallTime t = TheWorld().wallClock.UtcNow();
};

struct HelloPackage : NetworkCommand {
    explicit HelloPackage(std::string credential) : Credential(std::move(credential)) {}

    /// None of the members travels: the hub learns the player's id from the team.
    static std::string ToText() { return "{}"; }

    std::string Credential;
};

/// Not on the wire at present: "HelloAck" carries the bare token.
struct HelloResponsePackage : NetworkCommand {
    explicit HelloResponsePackage(std::string tokenId) : TokenId(std::move(tokenId)) {}

    std::string TokenId;
};

struct TeamMatchingPackage : NetworkCommand {
    std::string ToText() const;

    TeamModel Team;
};

struct TeamMatchingResultPackage : NetworkCommand {
    explicit TeamMatchingResultPackage(TeamModel team) : Team(std::move(team)) {}

    std::string ToText() const;

    TeamModel Team;
};

/// The member "Team" of a peer's packet, as `PlayableTeam` lets it through. None when it cannot be read, or is not a
/// team that can fight.
std::optional<TeamModel> ReadPacketTeam(std::string_view packet);

// The records of the plain HTTP service that came before the hub.

struct PackageHeroes {
    PackageHeroes();

    /// One field, "message", with the record as JSON.
    WebForm ToWebForm() const;

    std::string uid;
    std::string token;
    std::int64_t time; ///< The local time of its making, in 100 nanoseconds since the year 1.
    std::string imageId;
    std::string displayName;
};

struct TeamRequestPackage {
    std::string LeagueName;
    int RankIndex = 0;
};

struct TeamRequestResponsePackage {
    TeamModel Team;
};

struct TeamSubmitPackage {
    explicit TeamSubmitPackage(TeamModel team) : Team(std::move(team)) {}

    TeamModel Team;
};

struct TeamSubmitResponsePackage : NetworkCommand {
    std::string result;
};

struct CloudPackageModels {};

class ITeamCloudService {
public:
    virtual ~ITeamCloudService() = default;

    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    virtual int HandShake() = 0;
    virtual bool IsHandshakeingSuccessed() const = 0;
    virtual void PostTeam(const TeamModel& team) = 0;
    virtual TeamModel GetTeam(int rankIndex) = 0;
};

} // namespace scrimo
