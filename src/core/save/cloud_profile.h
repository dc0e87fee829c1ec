#pragma once

#include "core/profile/user_game_model.h"
#include "core/save/kv_encryption.h"

#include <array>
#include <cstdint>
#include <functional>

namespace scrimo {

/// A save of the profile, kept beside the live one in case that cannot be read.
struct ProfileCopy {
    std::int64_t number = 0;  ///< counts the saves, so the newest copy has the highest
    std::int64_t savedAt = 0; ///< UTC file time
    std::string gameData;     ///< the value as it was saved
    std::string checksum;     ///< Base64 of the SHA-256 of `gameData`; empty in copies saved before there were any
    /// Base64 of the SHA-256 of `number` and `checksum`, so that a number changed since the save shows; empty in copies
    /// saved before there were any.
    std::string seal;

    /// Whether `gameData` is as it was saved. Unknown, and so false, without a checksum.
    bool IsSound() const;
    /// Whether `number` is as it was saved. Unknown, and so false, without a seal.
    bool IsNumberSound() const;
    /// The number by which the copy counts among the others: as it was saved where the seal holds, or where it was
    /// saved before there were seals; below every save where the seal shows that it was changed since.
    std::int64_t TrustedNumber() const;
};

/// The profile's copy in the cloud store: its JSON, as Base64, enciphered. One for each world.
class CloudProfile {
public:
    static constexpr std::string_view variable = "gameData";
    /// Values that could not be read are kept under this name, followed by 1, 2 and so on, and tried again at a later
    /// start when nothing else can be read.
    static constexpr std::string_view unreadablePrefix = "gameDataUnreadable";
    /// Every save is also written over the oldest of these copies, under `variable` followed by "." and 1, 2 or 3.
    static constexpr int copyCount = 3;

    static std::string CopyVariable(int index);

    CloudProfile();

    /// None when neither the saved profile, nor a copy of it, nor the copy of the saved data, nor a value kept
    /// earlier can be read. Settles whether the copy of the saved data may be taken from the saved data as it is.
    std::optional<UserGameModel> Load();
    void Save(const UserGameModel& profile);

private:
    using Variables = std::function<std::string(std::string_view)>;

    struct Found {
        UserGameModel profile;
        std::string fault; ///< what was wrong with the saved profile, when it was not taken
        bool isCopy;       ///< a copy was taken in its place
        ProfileCopy save;  ///< the copy of the save that was found, or else the newest copy; empty without any
        bool isSaveKnown;  ///< `save` is the found profile's own copy
    };

    /// The copies as stored, an empty one where a value is missing or is no copy.
    static std::array<ProfileCopy, copyCount> ReadCopies(const Variables& variables);
    /// From the saved profile and its copies alone. `isSalvaged` tells that the variables are what could still be
    /// read of damaged saved data, where a copy that is missing may have been lost.
    /// Sets `unreadable` to the text that the saved profile should have been, when it cannot be read.
    std::optional<Found> LoadSaved(const Variables& variables, bool isSalvaged, std::string& unreadable) const;
    /// From the copy of the saved data; only a later save than any of the copies that `variables` hold, when they are
    /// given.
    std::optional<Found> LoadCopyOfSavedData(const std::string& fault, const Variables& newerThan = {}) const;
    std::optional<UserGameModel> LoadKept(const std::string& fault) const;

    StringCipher cipher;
    /// The number of each copy; read on the first save, then kept up to date.
    std::optional<std::array<std::int64_t, copyCount>> copyNumbers;
    /// The number of the save that was loaded, wherever it came from; the next save is numbered above it.
    std::int64_t loadedNumber = 0;
    /// The saved data holds no profile that can be read until the next save.
    bool isCopyDueAtSave = false;
};

} // namespace scrimo
