#pragma once

#include "engine/scene/world.h"
#include "services/ads/ad_network.h"
#include "services/ads/rewarded_videos.h"
#include "services/analytics.h"
#include "services/cloud_save.h"
#include "services/network/network.h"
#include "services/remote_values.h"
#include "services/settings.h"
#include "services/stand_ins/house_ad.h"
#include "services/storage/preferences.h"

namespace scrimo {

struct ServiceOptions {
    std::string dataFolder{};   ///< Empty to keep everything in memory.
    std::string settingsFile{}; ///< Overrides the defaults and the data folder's settings.yaml.
    bool opensLinks = false;    ///< Only a game that somebody is playing starts a browser.
};

/// Everything outside the game, as one world sees it.
class Services {
    struct StandIns;
    std::unique_ptr<StandIns> standIns_;

public:
    /// For a world that was given no services, as in tests: nothing touches the disk, and ads are off.
    explicit Services(World& world);
    Services(World& world, const ServiceOptions& options);
    ~Services();

    /// Hands a web address or an app link to the system.
    void OpenLink(const std::string& link) const;

    /// Whether what the game keeps is failing to reach the disk, and why.
    WriteFailure SaveFailure() const;

    /// Whether the copy of the saved data may be taken from it as it is now and from then on: only once the profile
    /// that it holds has been read. See Store::AllowCopy.
    void AllowCopyOfSavedData(bool isAllowed);
    /// The cloud's variables as the copy of the saved data holds them: empty without a copy, none when it cannot be
    /// read. See Store::CopiedCloud.
    std::optional<std::map<std::string, std::string>>
    CopiedCloudVariables(Store::CopyReading reading = Store::CopyReading::Whole) const;
    /// Whether the saved data was damaged and is what could still be read of it, so that some variables may be lost.
    bool IsSavedDataSalvaged() const;

    Settings settings;
    std::string deviceIdentifier;
    Preferences preferences;
    CloudSave& cloud;
    RemoteValues& remote;
    Network network;
    Analytics analytics;
    HouseAd houseAd{settings.ads};
    AdNetwork adNetwork{houseAd};
    RewardedVideos videos{houseAd, analytics};
};

/// Gives a new world its services. Throws `std::runtime_error` with one clear line when a settings file has a mistake,
/// or the data folder is unusable or belongs to another running game.
Services& InstallServices(World& world, const ServiceOptions& options);

inline Services& TheServices() { return PerWorld<Services>(); }

} // namespace scrimo
