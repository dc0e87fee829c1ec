#include "online/packets.h"

#include "core/records/stored_form.h"
#include "core/tables/character_lookup.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace scrimo {
namespace {

constexpr std::size_t largestTeam = 3;
constexpr int highestCardLevel = 999;
constexpr int highestPlayerLevel = 9999;
constexpr int deepestPacket = 8;

std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WriteTeamPacket(const NetworkCommand& command, const TeamModel& team) {
    using Json = nlohmann::ordered_json;
    const auto second = std::chrono::floor<std::chrono::seconds>(command.t);
    return Dump({{"Team", Json::parse(ToJson(team))},
                 {"cmd", command.cmd ? Json(*command.cmd) : Json()},
                 {"token", command.token ? Json(*command.token) : Json()},
                 {"t", fmt::format("{:%FT%TZ}", fmt::gmtime(second.time_since_epoch().count()))}});
}

bool IsPlayableFighter(const PlayerInGame& fighter) {
    const auto [lowest, highest] = std::minmax({fighter.level, fighter.skill1Level, fighter.skill2Level});
    return lowest >= 1 && highest <= highestCardLevel &&
           CharacterLookup::Instance().GetCharacterModel(fighter.characterName) != nullptr;
}

} // namespace

std::string TeamMatchingPackage::ToText() const { return WriteTeamPacket(*this, Team); }

std::string TeamMatchingResultPackage::ToText() const { return WriteTeamPacket(*this, Team); }

std::optional<TeamModel> ReadPacketTeam(std::string_view packet) {
    // Writing JSON recurses, so what lies absurdly deep is left out while reading.
    const auto keepShallow = [](int depth, auto /*event*/, const auto& /*value*/) { return depth <= deepestPacket; };
    const auto json = nlohmann::json::parse(packet, keepShallow, false);
    const auto member = json.find("Team");
    std::optional<TeamModel> team = member != json.end() ? FromJson<TeamModel>(member->dump()) : std::nullopt;
    return team && IsPlayableTeam(*team) ? team : std::nullopt;
}

bool IsPlayableTeam(const TeamModel& team) {
    const std::vector<PlayerInGame>& fighters = team.listCharacter;
    return !fighters.empty() && fighters.size() <= largestTeam && team.level >= 0 && team.level <= highestPlayerLevel &&
           std::ranges::all_of(fighters, IsPlayableFighter);
}

PackageHeroes::PackageHeroes() {
    using namespace std::chrono_literals;
    time = (TheWorld().wallClock.LocalNow() - std::chrono::sys_days(1y / 1 / 1)).count();
}

WebForm PackageHeroes::ToWebForm() const {
    const std::string message =
        Dump({{"uid", uid}, {"token", token}, {"time", time}, {"imageId", imageId}, {"displayName", displayName}});
    return {.fields = {{"message", message}}};
}

} // namespace scrimo
