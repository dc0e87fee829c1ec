/*
 * Exchanges an identifier, an enciphered greeting and teams with an HTTP server. Enabling the
 * component starts four routines, none of which waits for another, so their answers may come in
 * any order. Each makes its request, yields frame by frame until that is done, and then reads the
 * response. What comes back is kept in the component's fields or in the preferences, and no caller
 * hears of a failure.
 */
#include "online/cloud_agent.h"

#include "core/records/prefs.h"
#include "core/tables/playable_team.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

#include <fmt/chrono.h>

namespace scrimo {
namespace {

Url Endpoint(std::string path) {
    const Settings::Agent& agent = TheServices().settings.agent;
    return {agent.host, agent.port, std::move(path)};
}

// The request is only borrowed: the calling routine must hold it in a local across the wait,
// because this loop reads it again after each frame.
Routine Completion(const WebRequest* request) {
    while (!request->IsDone()) {
        co_await NextFrame();
    }
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// successText is read only after the wait.
Routine PostMessage(Url url, std::string message, std::string successText) {
    WebForm form;
    form.fields.emplace_back("message", std::move(message));
    const auto request = TheServices().network.Post(url, form);
    co_await Completion(request.get());
    const HttpResponse& response = request->Response();
    // The error text alone decides which message is logged. The status is appended without a
    // space, so 200 gives "Finished Sending200".
    LogInfo("{}", response.error.empty() ? successText + std::to_string(response.status) : response.error);
}

std::string Greeting() {
    // gmtime takes whole seconds, hence the floor. The reading is local already, so gmtime formats
    // it without shifting it again: 14:05:09.7 local is written as 14:05:09.
    const auto now = std::chrono::floor<std::chrono::seconds>(TheWorld().wallClock.LocalNow());
    return fmt::format("Hello {:%m/%d/%Y %T}", fmt::gmtime(now.time_since_epoch().count()));
}

} // namespace

// The key and the addresses are copied once, here, whereas Encrypt and Decrypt read the vector
// from the settings at each call.
CloudAgent::CloudAgent()
    : securityKey(TheServices().settings.agent.key), urlGetUID(Endpoint("/uuid")), urlPostID(Endpoint("/agent")),
      urlPostPlayerTeam(Endpoint("/team")), urlGetPlayerTeam(Endpoint("/team")) {}

std::optional<std::string> CloudAgent::Encrypt(std::string_view source, std::string_view key) {
    // Triple DES takes a key of 16 or 24 bytes and a vector of 8; other lengths give none.
    const auto bytes = EncryptCbc(BlockCipher::TripleDes, key, TheServices().settings.agent.vector, source);
    if (!bytes) {
        LogWarning("CloudAgent cannot encipher: the key or the vector has the wrong length");
        return std::nullopt;
    }
    return Base64Encode(*bytes);
}

std::optional<std::string> CloudAgent::Decrypt(std::string_view encodedText, std::string_view key) {
    // Text that is not Base64 becomes empty input, which has no final block to decipher, so it
    // ends in the same warning as a wrong key.
    auto text = DecryptCbc(BlockCipher::TripleDes, key, TheServices().settings.agent.vector,
                           Base64Decode(encodedText).value_or(""));
    if (!text) {
        LogWarning("CloudAgent cannot decipher: the text is damaged, or the key is wrong");
    }
    return text;
}

void CloudAgent::OnEnable() {
    Start(FetchIdentifier());
    Start(PostMessage(urlPostID, Encrypt(Greeting(), securityKey).value_or(""), "Finished Sending"));
    PostPlayerTeam();
    GetOpponentTeam();
}

void CloudAgent::PostPlayerTeam() {
    Start(PostMessage(urlPostPlayerTeam, prefs::GetString(GlobalPrefKey::StrPlayerTeam), "Finished Team Sending"));
}

void CloudAgent::GetOpponentTeam() { Start(FetchOpponentTeam()); }

Routine CloudAgent::FetchIdentifier() {
    const auto request = TheServices().network.Get(urlGetUID);
    co_await Completion(request.get());
    recvEncryptedMessage = request->Response().body;
    recvDecryptedMessage = Decrypt(recvEncryptedMessage, securityKey).value_or("");
    // The body is stored as it came, still enciphered, whether or not it could be deciphered; the
    // plain form stays in memory.
    TheServices().preferences.SetString("RecvMessage", recvEncryptedMessage);
}

Routine CloudAgent::FetchOpponentTeam() {
    const auto request = TheServices().network.Get(urlGetPlayerTeam);
    co_await Completion(request.get());
    const HttpResponse& response = request->Response();
    const auto team = FromJson<TeamModel>(response.body);
    const auto playable = team ? PlayableTeam(*team, TeamOwner::AnotherPlayer) : std::nullopt;
    // Otherwise the opponent stored earlier stays in place.
    if (response.error.empty() && playable) {
        // In the game's own form: the text as it came may carry anything besides the team, of any length.
        prefs::SetRecord(GlobalPrefKey::StrOpponentTeam, *playable);
    }
}

} // namespace scrimo
