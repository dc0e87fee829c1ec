#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// Turns its object steadily about one of its own axes.
class Spinner final : public Component {
public:
    Spinner(Vec3 around, float degreesPerSecond) : step_(AngleAxis(degreesPerSecond * frameTime, around)) {}

    void OnFrame() override { Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * step_)); }

private:
    Quat step_;
};

} // namespace scrimo
