#pragma once

#include "engine/scene/event.h"

#include <string_view>

namespace scrimo {

/// Named numbers that can be changed from outside the build.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    /// Asks for the current set. `eventUpdated` follows at the start of a later frame.
    virtual void Fetch() = 0;

    /// The fallback answers for a key that the fetched set lacks.
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;

    Event<> eventUpdated;
};

} // namespace scrimo
