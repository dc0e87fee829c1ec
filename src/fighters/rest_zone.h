#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// Marks the spot, out of play, where fighters wait until they are brought back.
class RestZone final : public Component {
public:
    /// The marker that started last, or null.
    static RestZone* Current() { return PerWorld<Published>().zone; }

    void OnStart() override { PerWorld<Published>().zone = this; }

private:
    struct Published {
        Handle<RestZone> zone;
    };
};

} // namespace scrimo
