#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace scrimo::drive {

/// Plays the fighter on its object by the keys of player 1, as somebody would who has just learned them: it walks at
/// the nearest enemy, taps the two attack keys and tries the skills. It reacts late, and never guards, rolls or runs.
class Newcomer final : public Component {
public:
    void OnStart() override;

private:
    void React();

    Random whim_{TheWorld().Seed()};
    std::optional<Vec3> enemySeenAt_;
};

} // namespace scrimo::drive
