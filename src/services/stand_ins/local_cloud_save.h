#pragma once

#include "services/cloud_save.h"
#include "services/storage/store.h"

namespace scrimo {

/// Keeps the cloud's variables on the device, so that they are committed together with the preferences.
class LocalCloudSave final : public CloudSave {
public:
    explicit LocalCloudSave(StoreTable& table) : table_(table) {}

    void Initialize() override { isInitializing_ = true; }
    std::string GetString(std::string_view name) const override;
    void SetString(std::string_view name, std::string value) override;
    void Save() override;
    std::map<std::string, std::string> All() const override;

    void BeginFrame();

private:
    StoreTable& table_;
    std::map<std::string, std::string, std::less<>> unsent_;
    bool isInitializing_ = false;
};

} // namespace scrimo
