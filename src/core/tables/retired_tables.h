#pragma once

#include "engine/scene/component.h"

// The tables of the first arcade mode. Nothing reads them; old content may still carry them.

namespace scrimo {

struct PelorinArcadeStageModel {
    std::string stageTemplate;
    std::vector<std::string> listPlayerName;
};

/// Publishes its stages, unless another has already.
class PelorinArcadeStageLookup final : public Component {
public:
    struct Published {
        std::vector<PelorinArcadeStageModel> listAracdeStage;
    };

    std::vector<PelorinArcadeStageModel> listStageInterface;

    void OnCreate() override {
        if (auto& stages = PerWorld<Published>().listAracdeStage; stages.empty()) {
            stages = listStageInterface;
        }
    }
};

struct CharacterDataAsset {
    std::string objectName = "Some Pelorin Character";
    bool characterIsPelorinSide = true;
    std::string characterID;
    std::string characterName;
    int startLV = 1;
    int startHP = 100;
    int startMP = 100;
};

} // namespace scrimo
