#include "core/save/cloud_profile.h"

#include "core/records/file_time.h"
#include "core/records/stored_form.h"
#include "engine/log/log.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace scrimo {
namespace {

std::optional<UserGameModel> Decode(const StringCipher& cipher, const std::string& stored) {
    const std::string encoded = cipher.TryDecrypt(stored).value_or("");
    return FromJson<UserGameModel>(Base64Decode(encoded).value_or(""));
}

/// A wrong pass phrase in the settings would otherwise cost the player everything at the next save.
void KeepUnreadable(const std::string& stored) {
    auto& cloud = TheServices().cloud;
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}{}", CloudProfile::unreadablePrefix, number);
        if (const std::string kept = cloud.GetString(name); kept.empty() || kept == stored) {
            cloud.SetString(name, stored);
            cloud.Save();
            return;
        }
    }
}

/// "3 minutes", in the largest unit that fits.
std::string Age(double seconds) {
    struct Unit {
        const char* name;
        double seconds;
    };
    constexpr Unit units[] = {{"day", 86400}, {"hour", 3600}, {"minute", 60}, {"second", 1}};
    seconds = std::max(1.0, seconds);
    const Unit& unit = *std::ranges::find_if(
        units, [&](double length) { return seconds >= length; }, &Unit::seconds);
    const auto count = static_cast<long long>(std::floor(seconds / unit.seconds));
    return fmt::format("{} {}{}", count, unit.name, count == 1 ? "" : "s");
}

std::string Checksum(std::string_view text) { return Base64Encode(Sha256(text)); }

std::string SavedValue(std::string_view name) { return TheServices().cloud.GetString(name); }

std::string Seal(std::int64_t number, std::string_view checksum) {
    return Checksum(fmt::format("{} {}", number, checksum));
}

} // namespace

bool ProfileCopy::IsSound() const { return !checksum.empty() && checksum == Checksum(gameData); }

bool ProfileCopy::IsNumberSound() const { return seal == Seal(number, checksum); }

std::int64_t ProfileCopy::TrustedNumber() const { return seal.empty() || IsNumberSound() ? number : 0; }

CloudProfile::CloudProfile() : cipher(TheServices().settings.cloudPassPhrase, TheServices().settings.cipherSalt) {}

std::string CloudProfile::CopyVariable(int index) { return fmt::format("{}.{}", variable, index + 1); }

std::array<ProfileCopy, CloudProfile::copyCount> CloudProfile::ReadCopies(const Variables& variables) {
    std::array<ProfileCopy, copyCount> copies;
    for (int index = 0; index < copyCount; ++index) {
        copies[index] = FromJson<ProfileCopy>(variables(CopyVariable(index))).value_or(ProfileCopy{});
    }
    return copies;
}

std::optional<CloudProfile::Found> CloudProfile::LoadSaved(const Variables& variables, bool isSalvaged,
                                                           std::string& unreadable) const {
    const std::string stored = variables(variable);
    auto copies = ReadCopies(variables);
    // A copy that cannot be read, or that was saved before copies had checksums, may be the profile's own; so may one
    // that damage took away.
    const bool isAnyCopyUnknown = std::ranges::any_of(std::views::iota(0, copyCount), [&](int index) {
        return copies[index].checksum.empty() && (isSalvaged || !variables(CopyVariable(index)).empty());
    });
    std::ranges::sort(copies, std::ranges::greater(), &ProfileCopy::TrustedNumber);

    if (!stored.empty()) {
        auto profile = Decode(cipher, stored);
        // Each save writes the profile and a copy of it at once, so a profile that is no copy's, while each copy can
        // tell, was changed afterwards, even when it can still be read. Its own copy is found by its text or its
        // checksum, not by its number, which the checksum leaves out.
        const auto isOwnCopy = [&](const ProfileCopy& copy) {
            return copy.gameData == stored || copy.checksum == Checksum(stored);
        };
        const auto lastSound = std::ranges::find_if(copies, &ProfileCopy::IsSound);
        const auto own = std::ranges::find_if(copies, isOwnCopy);
        if (profile && (lastSound == copies.end() || isAnyCopyUnknown || own != copies.end())) {
            // Its own copy tells which save it is, or else the newest copy does.
            return Found{std::move(*profile), "", false, own != copies.end() ? *own : copies.front(),
                         own != copies.end()};
        }
        unreadable = stored;
        if (profile) {
            if (auto last = Decode(cipher, lastSound->gameData)) {
                return Found{std::move(*last), "is not the one last saved", true, *lastSound, true};
            }
        }
    }
    for (const ProfileCopy& copy : copies) {
        if (auto profile = Decode(cipher, copy.gameData)) {
            return Found{std::move(*profile), stored.empty() ? "is missing" : "cannot be read", true, copy, true};
        }
    }
    if (unreadable.empty()) {
        unreadable = copies.front().gameData;
    }
    return std::nullopt;
}

std::optional<CloudProfile::Found> CloudProfile::LoadCopyOfSavedData(const std::string& fault,
                                                                     const Variables& newerThan) const {
    auto copied = TheServices().CopiedCloudVariables();
    const bool isSalvaged = !copied;
    if (isSalvaged) {
        copied = TheServices().CopiedCloudVariables(Store::CopyReading::WhatCanBeRead);
    }
    if (!copied) {
        return std::nullopt;
    }
    const Variables variables = [&](std::string_view name) {
        const auto found = copied->find(std::string(name));
        return found == copied->end() ? std::string() : found->second;
    };
    std::string ignored;
    auto found = LoadSaved(variables, isSalvaged, ignored);
    if (!found) {
        return std::nullopt;
    }
    if (newerThan) {
        // By its number, which counts the saves whatever the clock did, once its seal shows it as saved. A copy saved
        // before there were seals is also to be newer by its time, as it always was.
        const ProfileCopy& save = found->save;
        const bool isSealed = !save.seal.empty();
        if ((isSealed && !save.IsNumberSound()) ||
            std::ranges::any_of(ReadCopies(newerThan), [&](const ProfileCopy& copy) {
                return copy.TrustedNumber() >= save.number || (!isSealed && copy.savedAt >= save.savedAt);
            })) {
            return std::nullopt;
        }
    }
    LogError("The saved profile {}, so the one in the copy of the saved data{} was loaded in its place", fault,
             found->save.savedAt != 0 ? ", saved " + Age(SecondsBetween(found->save.savedAt, UtcFileTime())) + " ago,"
                                      : "");
    return found;
}

std::optional<UserGameModel> CloudProfile::LoadKept(const std::string& fault) const {
    auto& cloud = TheServices().cloud;
    std::vector<std::string> kept;
    for (int number = 1;; ++number) {
        std::string value = cloud.GetString(fmt::format("{}{}", unreadablePrefix, number));
        if (value.empty()) {
            break;
        }
        kept.push_back(std::move(value));
    }
    // The newest first.
    for (auto value = kept.rbegin(); value != kept.rend(); ++value) {
        if (auto profile = Decode(cipher, *value)) {
            LogError("The saved profile {}, so one that could not be read at an earlier start, and now can, was loaded "
                     "in its place",
                     fault);
            return profile;
        }
    }
    return std::nullopt;
}

std::optional<UserGameModel> CloudProfile::Load() {
    copyNumbers.reset();
    loadedNumber = 0;
    isCopyDueAtSave = false;
    Services& services = TheServices();
    const Variables saved = SavedValue;
    const bool isSalvaged = services.IsSavedDataSalvaged();
    std::string unreadable;
    if (auto found = LoadSaved(saved, isSalvaged, unreadable)) {
        if (!unreadable.empty()) {
            KeepUnreadable(unreadable);
        }
        // Saves that the saved data lost unnoticed, as a damaged log would, are still in its copy.
        if (auto newer = LoadCopyOfSavedData("lost its latest saves", saved)) {
            services.AllowCopyOfSavedData(false);
            isCopyDueAtSave = true;
            loadedNumber = newer->save.number;
            return std::move(newer->profile);
        }
        if (found->isCopy) {
            LogError("The saved profile {}, so the copy saved {} ago was loaded in its place", found->fault,
                     Age(SecondsBetween(found->save.savedAt, UtcFileTime())));
        } else if (isSalvaged) {
            LogWarning("What could still be read of the damaged saved data holds the saved profile{}, which was loaded",
                       found->isSaveKnown
                           ? ", saved " + Age(SecondsBetween(found->save.savedAt, UtcFileTime())) + " ago"
                           : "");
        }
        services.AllowCopyOfSavedData(true);
        return std::move(found->profile);
    }
    if (!unreadable.empty()) {
        KeepUnreadable(unreadable);
    }

    const bool isMissing = saved(variable).empty();
    const std::string fault = isMissing ? "is missing" : "cannot be read";
    std::optional<UserGameModel> profile;
    if (auto copied = LoadCopyOfSavedData(fault)) {
        loadedNumber = copied->save.TrustedNumber();
        profile = std::move(copied->profile);
    } else {
        profile = LoadKept(fault);
    }
    if (profile) {
        // The saved data holds nothing that can be read until the profile is saved again.
        services.AllowCopyOfSavedData(false);
        isCopyDueAtSave = true;
        return profile;
    }

    // A new player's data never takes the place of a copy that holds a profile, in case it can be read later.
    const auto copied = services.CopiedCloudVariables();
    const bool isCopyOfAProfile = !copied || std::ranges::any_of(*copied, [](const auto& entry) {
        return entry.first.starts_with(variable) && !entry.first.starts_with(unreadablePrefix) && !entry.second.empty();
    });
    services.AllowCopyOfSavedData(!isCopyOfAProfile);
    if (isMissing && unreadable.empty()) {
        LogInfo("encodeGameData is null or empty, Use StarterUserData");
    } else {
        LogError("The saved profile {}, nor any copy of it, so a new player begins; what cannot be read is kept, and "
                 "tried again at the next start",
                 fault);
        LogInfo("can't decode encodeGameData2, Use StarterUserData");
    }
    return std::nullopt;
}

void CloudProfile::Save(const UserGameModel& profile) {
    if (!copyNumbers) {
        copyNumbers.emplace();
        std::ranges::transform(ReadCopies(SavedValue), copyNumbers->begin(), &ProfileCopy::TrustedNumber);
    }
    // The oldest copy goes, so the newest that could be read is always still there, whatever happens to this save.
    const auto oldest = std::ranges::min_element(*copyNumbers);
    const std::int64_t last = std::max(*std::ranges::max_element(*copyNumbers), loadedNumber);
    // A sealed number at the top, which no count of saves reaches, is followed by itself rather than wrapping.
    const std::int64_t number = last == std::numeric_limits<std::int64_t>::max() ? last : last + 1;
    const std::string stored = cipher.Encrypt(Base64Encode(ToJson(profile)));
    const std::string checksum = Checksum(stored);

    auto& cloud = TheServices().cloud;
    cloud.SetString(CopyVariable(static_cast<int>(oldest - copyNumbers->begin())),
                    ToJson(ProfileCopy{number, UtcFileTime(), stored, checksum, Seal(number, checksum)}));
    cloud.SetString(variable, stored);
    cloud.Save();
    *oldest = number;
    if (std::exchange(isCopyDueAtSave, false)) {
        TheServices().AllowCopyOfSavedData(true);
    }
    LogInfo("Cloud Save ");
}

} // namespace scrimo
