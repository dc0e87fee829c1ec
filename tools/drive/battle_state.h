#pragma once

#include "engine/scene/world.h"

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace scrimo {
class PlayerControl;
} // namespace scrimo

namespace scrimo::drive {

/// Watches a world's fighters from the outside, since the game itself does not count their casts.
class BattleState {
public:
    explicit BattleState(World& world);

    static bool HasEnded();
    nlohmann::ordered_json Fighters() const;

private:
    struct Casts {
        Handle<PlayerControl> fighter;
        std::array<int, 2> bySlot{};
    };

    void WatchNewFighters();
    const Casts* CastsOf(const PlayerControl& fighter) const;

    std::vector<std::shared_ptr<Casts>> casts_;
};

} // namespace scrimo::drive
