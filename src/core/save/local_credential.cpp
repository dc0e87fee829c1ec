/*
 * Keeps one credential as enciphered JSON under a single preference key, so each write replaces
 * the one before. GetOrCreateLocalPlayerId reads it first and writes a new one when no usable id
 * comes back.
 */
#include "core/save/local_credential.h"

#include "core/records/stored_form.h"
#include "core/save/kv_encryption.h"
#include "engine/scene/world.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

namespace scrimo::local_credential {
namespace {

constexpr std::string_view preferenceKey = "_buffer";

UserCredential CredentialOf(std::string playerId) {
    return {.UserId = std::move(playerId), .dt = TheWorld().wallClock.UtcNow()};
}

} // namespace

UserCredential CreateNewUserCredential() { return CredentialOf(NewGuid()); }

std::optional<UserCredential> GetLocalCredential() {
    const std::string stored = TheServices().preferences.GetString(preferenceKey);
    if (stored.empty()) {
        return std::nullopt;
    }
    // A text that cannot be deciphered, as after a change of the device identifier, counts as no
    // credential. Other exceptions pass through, such as std::invalid_argument for an empty
    // identifier.
    try {
        return FromJson<UserCredential>(KVEncryption::DecryptStringAES(stored, TheServices().deviceIdentifier));
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

void SetLocalCredential(const UserCredential& credential) {
    auto& services = TheServices();
    services.preferences.SetString(preferenceKey,
                                   KVEncryption::EncryptStringAES(ToJson(credential), services.deviceIdentifier));
}

std::string GetOrCreateLocalPlayerId() {
    auto credential = GetLocalCredential();
    // A credential that can be read but has an empty id is replaced too. The new one is stored
    // before its id is returned.
    if (!credential || credential->UserId.empty()) {
        credential = CreateNewUserCredential();
        SetLocalCredential(*credential);
    }
    return credential->UserId;
}

void SetLocalPlayerId(std::string playerId) { SetLocalCredential(CredentialOf(std::move(playerId))); }

} // namespace scrimo::local_credential
