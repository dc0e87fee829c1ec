#pragma once

#include "core/records/team_model.h"
#include "core/util/singletons.h"

#include <span>

namespace scrimo {

struct ArcadeWaveMember {
    std::string characterName{};
    int level = 1; ///< Also that of both its skills.

    PlayerInGame ToPlayerInGame() const;
};

struct ArcadeWave {
    std::vector<ArcadeWaveMember> team{};

    std::vector<PlayerInGame> ToListPlayerInGame() const;
};

/// One stage: the waves of an arcade run.
struct ArcadeWaveList {
    std::vector<ArcadeWave> listWave{};
};

struct ArcadeStageLookup : AssetSingleton<ArcadeStageLookup> {
    std::vector<ArcadeWaveList> listAracdeWaveEasy;
    std::vector<ArcadeWaveList> listAracdeWaveNormal;
    std::vector<ArcadeWaveList> listAracdeWaveHard;

    /// Tiers 0, 1 and 2 are easy, normal and hard; any other has no stages.
    std::span<const ArcadeWaveList> StagesOf(int difficultTier) const;
};

void ReadAsset(const AssetNode& node, ArcadeStageLookup& table);

} // namespace scrimo
