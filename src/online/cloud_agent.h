#pragma once

#include "engine/scene/component.h"
#include "services/network/network.h"

namespace scrimo {

/// The client of the development server that traded teams before the hub did. Nothing in the game's flow enables it.
/// When it is enabled it fetches an identifier, posts a greeting and the player's team, and fetches an opponent's.
class CloudAgent final : public Component {
public:
    /// Takes the server's address and the key from the settings.
    CloudAgent();

    /// Triple DES with the vector of the settings, as Base64. A failure is logged and gives none.
    static std::optional<std::string> Encrypt(std::string_view source, std::string_view key);
    static std::optional<std::string> Decrypt(std::string_view encodedText, std::string_view key);

    void PostPlayerTeam();
    void GetOpponentTeam();

    void OnEnable() override;

    std::string securityKey;
    Url urlGetUID;
    Url urlPostID;
    Url urlPostPlayerTeam;
    Url urlGetPlayerTeam;
    std::string recvEncryptedMessage;
    std::string recvDecryptedMessage;
    std::string uID; ///< Reserved.

private:
    Routine FetchIdentifier();
    Routine FetchOpponentTeam();
};

} // namespace scrimo
