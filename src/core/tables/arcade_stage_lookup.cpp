/*
 * Holds the enemy teams of the arcade and turns them into battle slots. A caller picks the stages
 * of a tier, walks their waves, and converts each wave into players for the battle. Reading
 * follows the same nesting, from table to stage to wave to member.
 */
#include "core/tables/arcade_stage_lookup.h"

namespace scrimo {

PlayerInGame ArcadeWaveMember::ToPlayerInGame() const {
    return {.player = "AI",
            .characterName = characterName,
            .team = 1,
            .isAI = true,
            .level = level,
            .skill1Level = level,
            .skill2Level = level};
}

// The slots keep the order of the team, and an empty team gives an empty list.
std::vector<PlayerInGame> ArcadeWave::ToListPlayerInGame() const {
    std::vector<PlayerInGame> slots;
    std::ranges::transform(team, std::back_inserter(slots), &ArcadeWaveMember::ToPlayerInGame);
    return slots;
}

// The span views the table's own vector, so it must not outlive the table or a change to that
// list.
std::span<const ArcadeWaveList> ArcadeStageLookup::StagesOf(int difficultTier) const {
    switch (difficultTier) {
    case 0:
        return listAracdeWaveEasy;
    case 1:
        return listAracdeWaveNormal;
    case 2:
        return listAracdeWaveHard;
    default:
        return {};
    }
}

static void ReadAsset(const AssetNode& node, ArcadeWaveMember& member) {
    AssetFields(node).Require("characterName", member.characterName).Read("level", member.level).Finish();
}

static void ReadAsset(const AssetNode& node, ArcadeWave& wave) {
    AssetFields(node).Require("team", wave.team).Finish();
}

static void ReadAsset(const AssetNode& node, ArcadeWaveList& stage) {
    AssetFields(node).Require("listWave", stage.listWave).Finish();
}

void ReadAsset(const AssetNode& node, ArcadeStageLookup& table) {
    AssetFields fields(node);
    fields.Read("listAracdeWaveEasy", table.listAracdeWaveEasy)
        .Read("listAracdeWaveNormal", table.listAracdeWaveNormal);
    fields.Read("listAracdeWaveHard", table.listAracdeWaveHard).Finish();
}

} // namespace scrimo
