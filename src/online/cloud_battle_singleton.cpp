/*
 * Runs the hub conversation over one connection that is opened on demand. A request is a routine
 * that waits first for the connection and then for the token, so it may be made before either
 * exists. Polling the connection each frame drives its handlers: once connected it says hello
 * under the pass phrase's cipher, the answer supplies the token's cipher, and a match result is
 * deciphered with that and handed to the registered screens that are running. A connection that
 * reports its closing is dropped, and the next request opens another.
 */
#include "online/cloud_battle_singleton.h"

#include "core/records/prefs.h"
#include "core/save/local_credential.h"
#include "online/cloud_match_making.h"
#include "online/local_hub.h"
#include "online/packets.h"
#include "services/services.h"

namespace scrimo {
namespace {

Url HubAddress() {
    const Settings::Hub& hub = TheServices().settings.hub;
    // An empty host selects the hub inside the process. Its Address may throw, which
    // EnsureConnection catches.
    return hub.host.empty() ? PerWorld<LocalHub>().Address() : Url{hub.host, hub.port, teamhub::path};
}

} // namespace

void CloudBattleSingleton::OnStart() {
    if (userId.empty()) { // Reading the credential is slow, and a request in the same frame has done it already.
        userId = local_credential::GetOrCreateLocalPlayerId();
    }
    LogInfo("USER:{}", userId);
}

void CloudBattleSingleton::OnEarlyFrame() {
    // A copy, since a connection that closes is dropped from within its own call.
    if (const auto connection = signalRConnection) {
        connection->Poll();
    }
}

void CloudBattleSingleton::RegisterCloudMatchMaking(CloudMatchMaking& match) { cloudMatchMakings.emplace_back(match); }

void CloudBattleSingleton::UnRegisterCloudMatchMaking(CloudMatchMaking& match) {
    std::erase(cloudMatchMakings, &match);
    if (cloudMatchMakings.empty()) {
        // Or a cancelled request would go out on the next connection, and fetch an opponent of the wrong league.
        StopRoutines();
    }
}

void CloudBattleSingleton::RequestTeamMatching(TeamModel& team) {
    userId = local_credential::GetOrCreateLocalPlayerId();
    // The id is written into the caller's own team before the routine takes its copy, so both
    // carry it.
    team.playerId = userId;
    Start(TryRequestTeamMatching(team));
}

void CloudBattleSingleton::RequestTeamMatchingFromPrefs() {
    if (auto team = prefs::GetRecord<TeamModel>(GlobalPrefKey::StrPlayerTeam)) {
        RequestTeamMatching(*team);
    }
}

// The team is a copy because the wait spans frames, and RequestTeamMatchingFromPrefs passes a
// local that is gone by then.
Routine CloudBattleSingleton::TryRequestTeamMatching(TeamModel team) {
    EnsureConnection();
    LogInfo("SignalR is not null, Waiting for HandShaking");
    // There is no time limit. If the connection fails, the routine waits until a later request
    // opens another or StopRoutines ends it.
    while (!IsConnecting()) {
        co_await EndOfFrame();
    }
    LogInfo("HandShaking done, Waiting for Token");
    while (!tokenCipher) {
        co_await EndOfFrame();
    }
    // Asked again because the connection may have closed during the wait for the token, which
    // leaves signalRConnection null; nothing is sent then.
    if (IsConnecting()) {
        TeamMatchingPackage package;
        package.Team = std::move(team);
        const std::string text = package.ToText();
        LogInfo("Matching: {}", text);
        signalRConnection->Send(teamhub::matching, tokenCipher->Encrypt(text));
    }
}

void CloudBattleSingleton::Connect() {
    userId = local_credential::GetOrCreateLocalPlayerId();
    EnsureConnection();
}

void CloudBattleSingleton::EnsureConnection() {
    if (signalRConnection) {
        return;
    }
    // A token belongs to one connection. Without the reset, a new request would find the old
    // cipher and send before the new HelloAck had come.
    tokenCipher.reset();
    try {
        URL = HubAddress();
        Open();
    } catch (const std::runtime_error& error) {
        // If no address could be had, signalRConnection is still null, so a later call tries
        // again.
        LogWarning("Error: {}", error.what());
    }
}

void CloudBattleSingleton::Open() {
    LogInfo("{}", URL.ToString());
    signalRConnection = std::make_shared<HubConnection>(TheServices().network, URL);
    signalRConnection->onConnected = [this] { OnConnected(); };
    signalRConnection->onClosed = [this] { OnClosed(); };
    signalRConnection->onError = [](const std::string& error) { LogWarning("Error: {}", error); };
    signalRConnection->On(teamhub::helloAck, [this](const std::string& text) { OnHelloAck(text); });
    signalRConnection->On(teamhub::matchResult, [this](const std::string& text) { OnMatchResult(text); });
    // Started last, so that the handlers are in place before anything can arrive.
    signalRConnection->Start();
}

void CloudBattleSingleton::DisConnect() {
    // Held by a copy, as in OnEarlyFrame, because OnClosed resets the member.
    if (const auto connection = signalRConnection) {
        connection->Close();
    }
}

bool CloudBattleSingleton::IsConnecting() const {
    // False while the connection is still being made; only the state Connected counts.
    return signalRConnection && signalRConnection->CurrentState() == HubConnection::State::Connected;
}

void CloudBattleSingleton::OnConnected() {
    LogInfo("Connected!");
    // Made at the first connection and kept for later ones. OnHelloAck uses it without a test, so
    // it must exist before the hello goes out.
    if (!handshakeCipher) {
        const Settings& settings = TheServices().settings;
        handshakeCipher.emplace(settings.hub.passPhrase, settings.cipherSalt);
    }
    signalRConnection->Send(teamhub::hello, handshakeCipher->Encrypt(HelloPackage::ToText()));
}

void CloudBattleSingleton::OnHelloAck(const std::string& argument) {
    // Neither the token nor its enciphered form is logged: every copy of the game has the pass phrase.
    if (const auto token = handshakeCipher->TryDecrypt(argument); token && !token->empty()) {
        // This is what waiting requests look for. A bad answer leaves the cipher as it was, so
        // those without one wait on.
        tokenCipher.emplace(*token, TheServices().settings.cipherSalt);
    } else {
        LogWarning("HelloAck Error");
    }
}

void CloudBattleSingleton::OnMatchResult(const std::string& argument) {
    // A missing token, text that cannot be deciphered and a team that cannot play all end in an
    // empty value, and the result is dropped without a log entry.
    const auto text = tokenCipher ? tokenCipher->TryDecrypt(argument) : std::nullopt;
    const auto team = text ? ReadPacketTeam(*text) : std::nullopt;
    if (!team) {
        return;
    }
    const TeamMatchingResultPackage package(*team);
    // The loop runs over a copy because listeners to OnResponse may disable a screen, which erases
    // it from the list.
    for (const Handle<CloudMatchMaking>& match : std::vector(cloudMatchMakings)) {
        if (match && match->IsRunning()) {
            match->OnResponse(package);
        }
    }
}

void CloudBattleSingleton::OnClosed() {
    LogInfo("Connection Closed");
    signalRConnection.reset();
}

void CloudBattleSingleton::OnMessageDone(const HubMessage& message) {
    LogInfo("GetValue executed on the server. Return value of the function:{}", message.result);
}

} // namespace scrimo
