#pragma once

#include "core/records/user_credential.h"

#include <optional>

/// The player's identity on this device. It is enciphered with the device's identifier, so it does not travel.
namespace scrimo::local_credential {

UserCredential CreateNewUserCredential();

/// None when there is none, or none that this device can read.
std::optional<UserCredential> GetLocalCredential();
void SetLocalCredential(const UserCredential& credential);

std::string GetOrCreateLocalPlayerId();
void SetLocalPlayerId(std::string playerId);

} // namespace scrimo::local_credential
