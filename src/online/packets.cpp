/*
 * Writes team packets and account records as JSON, and reads a team back out of a peer's packet.
 * Both kinds of team packet share one writer, while the reader looks only at the member "Team" and
 * ignores the rest.
 */
#include "online/packets.h"

#include "core/records/stored_form.h"
#include "core/tables/playable_team.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace scrimo {
namespace {

constexpr int deepestPacket = 8;

std::string Dump(const nlohmann::ordered_json& json) {
    // Compact output. Bytes that are not valid UTF-8 are replaced, where the library's default
    // would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WriteTeamPacket(const NetworkCommand& command, const TeamModel& team) {
    using Json = nlohmann::ordered_json;
    const auto second = std::chrono::floor<std::chrono::seconds>(command.t);
    // The team's JSON is parsed again so that it nests as an object and not as a quoted string. An
    // absent cmd or token is written as null.
    return Dump({{"Team", Json::parse(ToJson(team))},
                 {"cmd", command.cmd ? Json(*command.cmd) : Json()},
                 {"token", command.token ? Json(*command.token) : Json()},
                 {"t", fmt::format("{:%FT%TZ}", fmt::gmtime(second.time_since_epoch().count()))}});
}

} // namespace

std::string TeamMatchingPackage::ToText() const { return WriteTeamPacket(*this, Team); }

std::string TeamMatchingResultPackage::ToText() const { return WriteTeamPacket(*this, Team); }

std::optional<TeamModel> ReadPacketTeam(std::string_view packet) {
    // Writing JSON recurses, so what lies absurdly deep is left out while reading.
    const auto keepShallow = [](int depth, auto /*event*/, const auto& /*value*/) { return depth <= deepestPacket; };
    // With exceptions off, malformed text gives a discarded value, in which find reaches the end,
    // so it yields none just as a missing member does.
    const auto json = nlohmann::json::parse(packet, keepShallow, false);
    const auto member = json.find("Team");
    const std::optional<TeamModel> team = member != json.end() ? FromJson<TeamModel>(member->dump()) : std::nullopt;
    return team ? PlayableTeam(*team, TeamOwner::AnotherPlayer) : std::nullopt;
}

PackageHeroes::PackageHeroes() {
    using namespace std::chrono_literals;
    // Moves the origin from 1970 to the year 1: midnight on 1 January 1970 comes out as 719162
    // days, in the clock's ticks.
    time = (TheWorld().wallClock.LocalNow() - std::chrono::sys_days(1y / 1 / 1)).count();
}

WebForm PackageHeroes::ToWebForm() const {
    const std::string message =
        Dump({{"uid", uid}, {"token", token}, {"time", time}, {"imageId", imageId}, {"displayName", displayName}});
    return {.fields = {{"message", message}}};
}

} // namespace scrimo
