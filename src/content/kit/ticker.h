#pragma once

#include "engine/ui/label.h"

namespace scrimo::kit {

/// Put on a label that counts: as its text changes it ticks, and a picture beside it bounces.
class Ticker final : public Component {
public:
    Handle<SceneObject> bouncing;

    void OnFrame() override;

private:
    std::optional<std::string> lastText;
    float nextTickTime = 0;
};

} // namespace scrimo::kit
