#pragma once

#include "engine/scene/component.h"
#include "engine/scene/pool.h"

namespace scrimo {

/// Sends its object back to its pool some seconds after it has been shown. One that the pool did not hand out stays.
class DespawnAfter final : public Component {
public:
    float delay = 1;
    std::string poolName;

    void Despawn() const { PoolNamed(poolName).Despawn(Object()); }

    void OnEnable() override {
        CancelCalls();
        After(delay, [this] { Despawn(); });
    }
};

} // namespace scrimo
