#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// A fighter's mana. It refills in engine time, so hit-stop and slow motion do not hold it up.
class ManaController final : public Component {
public:
    float maxMp = 10;
    float curMp = 0;
    float regenPerSec = 1;

    void Consume(float consumeMp) { curMp = std::max(curMp - consumeMp, 0.0f); }
    void Add(float add) { curMp = std::min(curMp + add, maxMp); }

    void OnFrame() override {
        if (curMp < maxMp) {
            Add(regenPerSec * frameTime);
        }
    }
};

} // namespace scrimo
