#pragma once

#include "engine/asset/asset_node.h"

#include <string>
#include <vector>

namespace scrimo {

/// What an installation can change without a new build. assets/settings.yaml describes each key.
struct Settings {
    struct Hub {
        std::string host; ///< Empty for the hub that the game runs itself.
        int port = 0;
        std::string passPhrase;
        /// Of a hub that this installation serves: how many connections one address (an IPv6 /64) may have open at
        /// a time, 0 for no limit; and after how long without a request a greeted connection gives its place to a
        /// newcomer while the hub is full.
        int connectionsPerAddress = 0;
        int idleSeconds = 0;
    };
    struct Ads {
        bool enabled = false;
        std::string appId;
        std::string interstitialUnitId;
        std::string rewardedUnitId;
    };
    struct Agent {
        std::string host;
        int port = 0;
        std::string key;
        std::string vector;
    };
    struct Social {
        std::string appLink;
        std::string webLink;
    };

    /// The values of assets/settings.yaml.
    static Settings Defaults();

    /// Takes over the keys that the file gives. A mistake is an `AssetError` with file, line and reason.
    void Override(const AssetNode& file);

    std::string cipherSalt;
    std::string cloudPassPhrase;
    Hub hub;
    Ads ads;
    Agent agent;
    Social social;
    /// The `controls` section of each file that has one, the defaults first. The input layer reads them.
    std::vector<AssetNode> controls;
};

} // namespace scrimo
