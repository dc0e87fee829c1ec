#pragma once

#include "core/profile/user_game_model.h"
#include "core/save/kv_encryption.h"

namespace scrimo {

/// The profile's copy in the cloud store: its JSON, as Base64, enciphered. One for each world.
class CloudProfile {
public:
    static constexpr std::string_view variable = "gameData";
    /// Values that could not be read are kept under this name, followed by 1, 2 and so on.
    static constexpr std::string_view unreadablePrefix = "gameDataUnreadable";

    CloudProfile();

    /// None when there is no copy, or none that can be read.
    std::optional<UserGameModel> Load() const;
    void Save(const UserGameModel& profile) const;

private:
    StringCipher cipher;
};

} // namespace scrimo
