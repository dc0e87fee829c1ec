#pragma once

#include "core/records/team_model.h"
#include "core/save/kv_encryption.h"
#include "core/util/singletons.h"
#include "services/network/hub_connection.h"

namespace scrimo {

class CloudMatchMaking;

/// The one client of the team hub. It trades the player's team for an opponent's: connect, "Hello", a session token in
/// "HelloAck", "Matching", "MatchResult". Failures are only logged; the matching screen waits until it is cancelled.
/// The player's id comes from the device's credential, in core/save/local_credential.h.
class CloudBattleSingleton final : public PersistentSingleton<CloudBattleSingleton> {
public:
    void RegisterCloudMatchMaking(CloudMatchMaking& match);
    /// Requests that are still waiting end with the last screen.
    void UnRegisterCloudMatchMaking(CloudMatchMaking& match);

    /// Connects if need be, and sends the team once the token has come. The team is given the player's id.
    void RequestTeamMatching(TeamModel& team);
    void RequestTeamMatchingFromPrefs();

    void Connect();
    void DisConnect();
    bool IsConnecting() const;
    static void OnMessageDone(const HubMessage& message);

    void OnStart() override;
    void OnEarlyFrame() override;

private:
    Routine TryRequestTeamMatching(TeamModel team);
    void EnsureConnection();
    void Open();
    void OnConnected();
    void OnHelloAck(const std::string& argument);
    void OnMatchResult(const std::string& argument);
    void OnClosed();

    std::shared_ptr<HubConnection> signalRConnection;
    std::vector<Handle<CloudMatchMaking>> cloudMatchMakings;
    Url URL;
    std::string userId;
    std::optional<StringCipher> handshakeCipher;
    std::optional<StringCipher> tokenCipher; ///< Stands for `tokenId`, which is only ever used as its pass phrase.
};

} // namespace scrimo
