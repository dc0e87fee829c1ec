#pragma once

#include "services/network/url.h"

namespace scrimo {

/// A team hub inside the game's own process, for when the settings name no other. A world is provided with one.
class LocalHub {
public:
    virtual ~LocalHub() = default;

    /// Starts it if need be. Throws `std::runtime_error` when no loopback port can be had.
    virtual Url Address() = 0;
};

} // namespace scrimo
