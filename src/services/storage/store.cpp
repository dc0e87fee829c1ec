#include "services/storage/store.h"

#include <chrono>
#include <utility>

#include <fmt/chrono.h>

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

/// In UTC, to the minute.
std::string ModificationTime(const fs::path& path) {
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) {
        return "unknown age";
    }
    return fmt::format("{:%Y-%m-%d %H:%M} UTC",
                       std::chrono::floor<std::chrono::minutes>(std::chrono::file_clock::to_sys(time)));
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

Store::Store(const fs::path& path) : copyPath_(CopyPath(path)) {
    try {
        try {
            Load(path);
        } catch (const StoreFileError& error) {
            if (!error.isDamage) {
                throw;
            }
            file_.reset();
            const fs::path aside = SetAside(path);
            if (LoadCopy(path)) {
                LogError("The saved data is damaged ({}) and was set aside as {}; the copy of {} took its place",
                         error.what(), aside.string(), ModificationTime(copyPath_));
            } else {
                LogError("The saved data is damaged ({}) and was set aside as {}", error.what(), aside.string());
                Load(path);
            }
        }
    } catch (const StoreFileError& error) {
        throw std::runtime_error("Cannot open " + path.string() + ": " + error.what());
    }
    // It has just been found sound.
    RefreshCopy();
}

Store::~Store() {
    Commit();
    if (file_ && failure_ == WriteFailure::None) {
        try {
            file_->Verify();
        } catch (const StoreFileError& error) {
            LogError("The saved data has been damaged ({}), and its copy is kept as it was", error.what());
            return;
        }
        RefreshCopy();
    }
}

fs::path Store::CopyPath(const fs::path& path) { return path.string() + ".copy"; }

void Store::Load(const fs::path& path) {
    file_ = std::make_unique<StoreFile>(path);
    preferences.values_ = file_->Read(preferencesTable);
    cloud.values_ = file_->Read(cloudTable);
}

bool Store::LoadCopy(const fs::path& path) {
    const auto removeAll = [&] {
        std::error_code ignored;
        for (const char* suffix : {"-wal", "-shm", ""}) {
            fs::remove(path.string() + suffix, ignored);
        }
    };
    if (std::error_code error; !fs::copy_file(copyPath_, path, error)) {
        removeAll(); // what a full disk let through
        return false;
    }
    try {
        Load(path);
        return true;
    } catch (const StoreFileError& damage) {
        if (!damage.isDamage) {
            throw;
        }
        file_.reset();
        removeAll();
        return false;
    }
}

void Store::RefreshCopy() {
    // Written beside the copy and then put in its place, so that there is always a whole one.
    const fs::path next = copyPath_.string() + "-next";
    std::error_code ignored;
    fs::remove(next, ignored);
    fs::remove(next.string() + "-journal", ignored); // left by a game that was killed while it wrote the copy
    try {
        file_->CopyTo(next);
        fs::rename(next, copyPath_);
    } catch (const std::exception& error) {
        fs::remove(next, ignored);
        LogWarning("The copy of the saved data could not be brought up to date: {}", error.what());
    }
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
        const WriteFailure failure = error.isDiskFull ? WriteFailure::DiskFull : WriteFailure::Other;
        if (std::exchange(failure_, failure) != failure) {
            LogError("Saving failed and will be tried again: {}", error.what());
        }
        return;
    }
    preferences.unsaved_.clear();
    cloud.unsaved_.clear();
    if (std::exchange(failure_, WriteFailure::None) != WriteFailure::None) {
        LogInfo("Saving works again");
    }
}

} // namespace scrimo
