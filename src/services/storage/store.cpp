#include "services/storage/store.h"

#include <utility>

#include "engine/log/log.h"
#include "services/storage/store_file.h"

namespace scrimo {
namespace {

namespace fs = std::filesystem;

constexpr const char* preferencesTable = "preferences";
constexpr const char* cloudTable = "cloud";

/// Renames a database and its side files, and never overwrites one that was set aside before.
fs::path SetAside(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = path.string() + ".damaged-" + std::to_string(number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + suffix)) {
            fs::rename(path.string() + suffix, aside + suffix);
        }
    }
    return aside;
}

} // namespace

void StoreTable::Set(std::string_view key, StoredValue value) {
    if (const auto found = values_.find(key); found == values_.end() || found->second != value) {
        values_.insert_or_assign(std::string(key), std::move(value));
        unsaved_.emplace(key);
    }
}

void StoreTable::Erase(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        unsaved_.emplace(key);
        values_.erase(found);
    }
}

Store::Store() = default;

Store::Store(const fs::path& path) {
    try {
        Load(path);
    } catch (const StoreFileError& error) {
        if (!error.isDamage) {
            throw std::runtime_error("Cannot open " + path.string() + ": " + error.what());
        }
        file_.reset();
        const fs::path aside = SetAside(path);
        LogError("The saved data is damaged ({}) and was set aside as {}", error.what(), aside.string());
        Load(path);
    }
}

Store::~Store() { Commit(); }

void Store::Load(const fs::path& path) {
    file_ = std::make_unique<StoreFile>(path);
    preferences.values_ = file_->Read(preferencesTable);
    cloud.values_ = file_->Read(cloudTable);
}

void Store::EndFrame() {
    if (framesUntilRetry_ == 0 || --framesUntilRetry_ == 0) {
        Commit();
    }
}

void Store::Commit() {
    if (!file_ || (preferences.unsaved_.empty() && cloud.unsaved_.empty())) {
        return;
    }
    try {
        file_->Begin();
        file_->Write(preferencesTable, preferences.values_, preferences.unsaved_);
        file_->Write(cloudTable, cloud.values_, cloud.unsaved_);
        file_->Commit();
    } catch (const StoreFileError& error) {
        file_->RollBack();
        framesUntilRetry_ = retryFrames;
        if (!std::exchange(isFailing_, true)) {
            LogError("Saving failed and will be tried again: {}", error.what());
        }
        return;
    }
    preferences.unsaved_.clear();
    cloud.unsaved_.clear();
    isFailing_ = false;
}

} // namespace scrimo
