/*
 * Fills the settings from one file at a time, laid over what they already hold. Override walks the
 * sections in turn; the readers for ports, counts and secrets start from the current value, take
 * the file's if it gives one, and check the result. Defaults runs the same path on an empty
 * Settings, so the asset file meets the same checks as any other.
 */
#include "services/settings.h"

#include "engine/asset/assets.h"

namespace scrimo {
namespace {

constexpr int highestPort = 65535;

void ReadPort(const AssetNode& node, int& port) {
    // The check covers a kept value too. Ports start at 0 in the struct, so the first file read
    // must give one; a later file without the key keeps, say, 8080 and passes.
    port = node.Or(port);
    if (port < 1 || port > highestPort) {
        node.Fail("a port is a number from 1 to 65535");
    }
}

/// The ciphers take no empty pass phrase, so one is refused here rather than at the first save.
void ReadSecret(const AssetNode& node, std::string& secret) {
    secret = node.Or(secret);
    if (secret.empty()) {
        node.Fail("'" + node.Key() + "' must not be empty");
    }
}

void ReadLoneSecret(const AssetNode& section, std::string_view key, std::string& secret) {
    section.AllowKeys({key});
    ReadSecret(section[key], secret);
}

void ReadCount(const AssetNode& node, int& count) {
    count = node.Or(count);
    if (count < 0) {
        node.Fail("'" + node.Key() + "' is a number from 0 up");
    }
}

void ReadHub(AssetFields fields, Settings::Hub& hub) {
    ReadPort(fields.Take("port"), hub.port);
    ReadCount(fields.Take("connectionsPerAddress"), hub.connectionsPerAddress);
    ReadCount(fields.Take("idleSeconds"), hub.idleSeconds);
    ReadSecret(fields.Take("passPhrase"), hub.passPhrase);
    fields.Read("host", hub.host).Finish();
}

void ReadAgent(AssetFields fields, Settings::Agent& agent) {
    ReadPort(fields.Take("port"), agent.port);
    fields.Read("host", agent.host).Read("key", agent.key).Read("vector", agent.vector).Finish();
}

} // namespace

Settings Settings::Defaults() {
    Settings settings;
    settings.Override(ReadAssetFile("settings.yaml"));
    return settings;
}

void Settings::Override(const AssetNode& file) {
    AssetFields sections(file);
    ReadLoneSecret(sections.Take("cipher"), "salt", cipherSalt);
    ReadLoneSecret(sections.Take("cloud"), "passPhrase", cloudPassPhrase);
    ReadHub(AssetFields(sections.Take("hub")), hub);
    ReadAgent(AssetFields(sections.Take("agent")), agent);
    AssetFields(sections.Take("ads"))
        .Read("enabled", ads.enabled)
        .Read("appId", ads.appId)
        .Read("interstitialUnitId", ads.interstitialUnitId)
        .Read("rewardedUnitId", ads.rewardedUnitId)
        .Finish();
    AssetFields(sections.Take("social")).Read("appLink", social.appLink).Read("webLink", social.webLink).Finish();
    if (const AssetNode section = sections.Take("controls")) {
        // Sections are appended, not merged, so the order of the Override calls is the order of
        // the list, and a file without the section adds no entry.
        controls.push_back(section);
    }
    sections.Finish();
}

} // namespace scrimo
