#pragma once

#include "core/profile/user_game_model.h"
#include "core/save/kv_encryption.h"

#include <array>
#include <cstdint>

namespace scrimo {

/// A save of the profile, kept beside the live one in case that cannot be read.
struct ProfileCopy {
    std::int64_t number = 0;  ///< counts the saves, so the newest copy has the highest
    std::int64_t savedAt = 0; ///< UTC file time
    std::string gameData;     ///< the value as it was saved
};

/// The profile's copy in the cloud store: its JSON, as Base64, enciphered. One for each world.
class CloudProfile {
public:
    static constexpr std::string_view variable = "gameData";
    /// Values that could not be read are kept under this name, followed by 1, 2 and so on.
    static constexpr std::string_view unreadablePrefix = "gameDataUnreadable";
    /// Every save is also written over the oldest of these copies, under `variable` followed by "." and 1, 2 or 3.
    static constexpr int copyCount = 3;

    static std::string CopyVariable(int index);

    CloudProfile();

    /// None when there is neither a saved profile nor a copy that can be read.
    std::optional<UserGameModel> Load();
    void Save(const UserGameModel& profile);

private:
    /// The copies as stored, an empty one where a value is missing or is no copy.
    std::array<ProfileCopy, copyCount> ReadCopies() const;

    StringCipher cipher;
    /// The number of each copy; read on the first save, then kept up to date.
    std::optional<std::array<std::int64_t, copyCount>> copyNumbers;
};

} // namespace scrimo
