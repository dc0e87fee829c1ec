#include "services/services.h"

#include "services/crypto/crypto.h"
#include "services/stand_ins/analytics_file.h"
#include "services/stand_ins/local_cloud_save.h"
#include "services/stand_ins/tuning_file.h"
#include "services/storage/data_folder.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace scrimo {
namespace {

// Later files win key by key: a port in settingsFile beats the one in the folder, which beats the
// default. Only the folder's file may be absent, since the named one is opened without a check.
Settings LoadSettings(const DataFolder* folder, const std::string& settingsFile) {
    Settings settings = Settings::Defaults();
    if (folder != nullptr && std::filesystem::exists(folder->File("settings.yaml"))) {
        settings.Override(AssetNode::FromFile(folder->File("settings.yaml")));
    }
    if (!settingsFile.empty()) {
        settings.Override(AssetNode::FromFile(settingsFile));
    }
    return settings;
}

} // namespace

// Members are built in the order of their declaration, so folder must stay ahead of store and
// tuning, and store ahead of cloud, which is built on it.
struct Services::StandIns {
    explicit StandIns(const ServiceOptions& options)
        : folder(options.dataFolder.empty() ? nullptr : std::make_unique<DataFolder>(options.dataFolder)),
          store(folder ? Store(folder->File("scrimo.db")) : Store()),
          tuning(folder ? folder->File("tuning.json") : std::filesystem::path()), opensLinks(options.opensLinks) {}

    std::unique_ptr<DataFolder> folder;
    Store store;
    LocalCloudSave cloud{store.cloud};
    TuningFile tuning;
    bool opensLinks;
};

// houseAd holds a reference to settings.ads, so switching ads off after the main constructor has
// run still reaches it.
Services::Services(World& world) : Services(world, {}) { settings.ads.enabled = false; }

Services::Services(World& world, const ServiceOptions& options)
    : standIns_(std::make_unique<StandIns>(options)),
      settings(LoadSettings(standIns_->folder.get(), options.settingsFile)),
      deviceIdentifier(standIns_->folder ? standIns_->folder->DeviceIdentifier() : NewGuid()),
      preferences(standIns_->store.preferences), cloud(standIns_->cloud), remote(standIns_->tuning) {
    world.Schedule(Phase::Services, [this] {
        network.Poll();
        standIns_->tuning.BeginFrame();
        standIns_->cloud.BeginFrame();
        adNetwork.BeginFrame();
        houseAd.BeginFrame();
    });
    // The exchange yields the previous state while the right side reads the new one, so Pause runs
    // once per pause: for the states false, true, true it runs on the second frame alone.
    world.Schedule(Phase::Commit, [this, &world, wasPaused = false]() mutable {
        standIns_->store.EndFrame();
        // A game in the background is often killed rather than closed.
        if (!std::exchange(wasPaused, world.IsPaused()) && wasPaused) {
            standIns_->store.Pause();
        }
    });
    if (standIns_->folder) {
        analytics.eventReported.Bind(
            [&world, file = standIns_->folder->File("analytics.jsonl")](const AnalyticsEvent& event) {
                AppendAnalytics(file, world.wallClock.UtcNow(), event);
            });
    }
}

Services::~Services() = default;

void Services::OpenLink(const std::string& link) const {
    if (link.empty()) {
        return;
    }
    LogInfo("Opening {}", link);
    if (standIns_->opensLinks && SDL_OpenURL(link.c_str()) != 0) {
        LogWarning("Cannot open {}: {}", link, SDL_GetError());
    }
}

WriteFailure Services::SaveFailure() const { return standIns_->store.Failure(); }

void Services::AllowCopyOfSavedData(bool isAllowed) { standIns_->store.AllowCopy(isAllowed); }

bool Services::IsSavedDataSalvaged() const { return standIns_->store.IsSalvaged(); }

std::optional<std::map<std::string, std::string>> Services::CopiedCloudVariables(Store::CopyReading reading) const {
    const std::optional<StoredValues> copied = standIns_->store.CopiedCloud(reading);
    if (!copied) {
        return std::nullopt;
    }
    std::map<std::string, std::string> variables;
    for (const auto& [name, value] : *copied) {
        // Values that are not text are left out.
        if (const auto* text = std::get_if<std::string>(&value)) {
            variables.emplace(name, *text);
        }
    }
    return variables;
}

Services& InstallServices(World& world, const ServiceOptions& options) {
    return world.Provide(std::make_shared<Services>(world, options));
}

} // namespace scrimo
