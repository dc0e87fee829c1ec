#pragma once

#include "engine/scene/event.h"

#include <map>
#include <string>
#include <string_view>

namespace scrimo {

/// Named strings that belong to the player's account.
class CloudSave {
public:
    virtual ~CloudSave() = default;

    /// Signs in and loads. `eventInitialized` follows at the start of a later frame, whether or not that worked.
    virtual void Initialize() = 0;

    /// Empty for a variable that was never set.
    virtual std::string GetString(std::string_view name) const = 0;
    virtual void SetString(std::string_view name, std::string value) = 0;
    /// Sends off what has been set; nobody hears of the outcome.
    virtual void Save() = 0;

    /// The saved variables, for tools.
    virtual std::map<std::string, std::string> All() const = 0;

    Event<> eventInitialized;
};

} // namespace scrimo
