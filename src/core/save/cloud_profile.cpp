#include "core/save/cloud_profile.h"

#include "core/records/file_time.h"
#include "core/records/stored_form.h"
#include "engine/log/log.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

#include <cmath>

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

} // namespace

CloudProfile::CloudProfile() : cipher(TheServices().settings.cloudPassPhrase, TheServices().settings.cipherSalt) {}

std::string CloudProfile::CopyVariable(int index) { return fmt::format("{}.{}", variable, index + 1); }

std::array<ProfileCopy, CloudProfile::copyCount> CloudProfile::ReadCopies() const {
    std::array<ProfileCopy, copyCount> copies;
    for (int index = 0; index < copyCount; ++index) {
        copies[index] =
            FromJson<ProfileCopy>(TheServices().cloud.GetString(CopyVariable(index))).value_or(ProfileCopy{});
    }
    return copies;
}

std::optional<UserGameModel> CloudProfile::Load() {
    copyNumbers.reset();
    const std::string stored = TheServices().cloud.GetString(variable);
    if (!stored.empty()) {
        if (auto profile = Decode(cipher, stored)) {
            return profile;
        }
        KeepUnreadable(stored);
    }

    auto copies = ReadCopies();
    std::ranges::sort(copies, std::ranges::greater(), &ProfileCopy::number);
    for (const ProfileCopy& copy : copies) {
        if (auto profile = copy.gameData.empty() ? std::nullopt : Decode(cipher, copy.gameData)) {
            LogError("The saved profile {}, so the copy saved {} ago was loaded in its place",
                     stored.empty() ? "is missing" : "cannot be read",
                     Age(SecondsBetween(copy.savedAt, UtcFileTime())));
            return profile;
        }
    }
    if (stored.empty()) {
        LogInfo("encodeGameData is null or empty, Use StarterUserData");
    } else {
        LogInfo("can't decode encodeGameData2, Use StarterUserData");
    }
    return std::nullopt;
}

void CloudProfile::Save(const UserGameModel& profile) {
    if (!copyNumbers) {
        copyNumbers.emplace();
        std::ranges::transform(ReadCopies(), copyNumbers->begin(), &ProfileCopy::number);
    }
    // The oldest copy goes, so the newest that could be read is always still there, whatever happens to this save.
    const auto oldest = std::ranges::min_element(*copyNumbers);
    const std::int64_t number = *std::ranges::max_element(*copyNumbers) + 1;
    const std::string stored = cipher.Encrypt(Base64Encode(ToJson(profile)));

    auto& cloud = TheServices().cloud;
    cloud.SetString(CopyVariable(static_cast<int>(oldest - copyNumbers->begin())),
                    ToJson(ProfileCopy{number, UtcFileTime(), stored}));
    cloud.SetString(variable, stored);
    cloud.Save();
    *oldest = number;
    LogInfo("Cloud Save ");
}

} // namespace scrimo
