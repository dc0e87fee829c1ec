#include "core/save/cloud_profile.h"

#include "core/records/stored_form.h"
#include "engine/log/log.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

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

} // namespace

CloudProfile::CloudProfile() : cipher(TheServices().settings.cloudPassPhrase, TheServices().settings.cipherSalt) {}

std::optional<UserGameModel> CloudProfile::Load() const {
    const std::string stored = TheServices().cloud.GetString(variable);
    if (stored.empty()) {
        LogInfo("encodeGameData is null or empty, Use StarterUserData");
        return std::nullopt;
    }
    auto profile = Decode(cipher, stored);
    if (!profile) {
        LogInfo("can't decode encodeGameData2, Use StarterUserData");
        KeepUnreadable(stored);
    }
    return profile;
}

void CloudProfile::Save(const UserGameModel& profile) const {
    auto& cloud = TheServices().cloud;
    cloud.SetString(variable, cipher.Encrypt(Base64Encode(ToJson(profile))));
    cloud.Save();
    LogInfo("Cloud Save ");
}

} // namespace scrimo
