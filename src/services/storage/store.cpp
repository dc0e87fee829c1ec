#include "services/storage/store.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include "engine/log/log.h"
#include "services/storage/store_file.h"

namespace scrimo {
namespace {

namespace fs = std::filesystem;

constexpr const char* preferencesTable = "preferences";
constexpr const char* cloudTable = "cloud";

fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return path.string() + std::string(suffix); }

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

/// So that a rename in it outlasts a power cut.
void SyncFolder(const fs::path& file) {
    if (const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

/// What the system said of a failure on a file or a folder; nothing for a failure of the database.
std::error_code SystemCode(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system ? system->code() : std::error_code();
}

bool IsDiskFull(const std::exception& error) {
    if (const auto* file = dynamic_cast<const StoreFileError*>(&error)) {
        return file->isDiskFull;
    }
    return IsNoRoom(SystemCode(error).value());
}

/// The disk, the folder or the file may not be written.
bool IsReadOnly(const std::exception& error) {
    if (const auto* file = dynamic_cast<const StoreFileError*>(&error)) {
        return file->isReadOnly;
    }
    const std::error_code code = SystemCode(error);
    return code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
           code == std::errc::operation_not_permitted;
}

/// Files set aside are named "X.damaged", then "X.damaged-2", "X.damaged-3" and so on, each with its log beside it.
fs::path AsideName(const fs::path& path, int number) {
    return WithSuffix(path, number == 1 ? ".damaged" : ".damaged-" + std::to_string(number));
}

/// The numbers that files set aside, or their logs, have taken, and for each whether its log is there without it.
/// Only the names that AsideName gives to a number that an int holds count, so that a file of another name is never
/// taken for one of them.
std::map<int, bool> AsideNumbers(const fs::path& path) {
    const std::string stem = path.filename().string() + ".damaged";
    std::set<int> taken;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with("-wal") || name.ends_with("-shm")) {
            name.resize(name.size() - 4);
        }
        const std::string digits = name.starts_with(stem + "-") ? name.substr(stem.size() + 1) : "";
        if (name == stem) {
            taken.insert(1);
        } else if (!digits.empty() && digits.size() < 10 && digits.front() != '0' &&
                   digits.find_first_not_of("0123456789") == std::string::npos && digits != "1") {
            taken.insert(std::stoi(digits));
        }
    }
    std::map<int, bool> numbers;
    for (const int number : taken) {
        const fs::path aside = AsideName(path, number);
        numbers.emplace(number, fs::exists(WithSuffix(aside, "-wal"), error) && !fs::exists(aside, error));
    }
    return numbers;
}

/// Renames a database and its log under a name that no file set aside before has had, and keeps only the newest few
/// of them. Empty when there was nothing in the file to set aside.
fs::path SetAside(const fs::path& path) {
    std::error_code error;
    const bool hasData = fs::file_size(path, error) > 0 && !error;
    const bool hasLog = fs::file_size(WithSuffix(path, "-wal"), error) > 0 && !error;
    RemoveQuietly(WithSuffix(path, "-shm")); // only an index of the log, which SQLite makes again
    std::map<int, bool> numbers = AsideNumbers(path);
    // A game that was killed after it set aside the log left it without its file, under the number for the file.
    const bool isLogAhead = !hasLog && !numbers.empty() && numbers.rbegin()->second;
    if (!hasData && !hasLog && !isLogAhead) {
        RemoveQuietly(WithSuffix(path, "-wal"));
        return {};
    }
    const int number = isLogAhead ? numbers.rbegin()->first : numbers.empty() ? 1 : numbers.rbegin()->first + 1;
    const fs::path aside = AsideName(path, number);
    // The log goes first: a file without the log that it needs may look sound, but never the other way round.
    if (fs::exists(WithSuffix(path, "-wal"))) {
        fs::rename(WithSuffix(path, "-wal"), WithSuffix(aside, "-wal"));
    }
    if (fs::exists(path)) {
        fs::rename(path, aside);
    } else {
        // A log is never left without a file, which would take it for its own.
        std::ofstream{aside};
    }
    numbers[number] = false;
    while (numbers.size() > Store::damagedKept) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            RemoveQuietly(WithSuffix(AsideName(path, numbers.begin()->first), suffix));
        }
        numbers.erase(numbers.begin());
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

Store::Store(const fs::path& path) : path_(path), copyPath_(CopyPath(path)) {
    try {
        // What a game that was killed may have left.
        RemoveQuietly(WithSuffix(path_, ".restoring"));
        std::optional<fs::path> aside;
        try {
            aside = FinishReplacing();
        } catch (const std::exception& error) {
            if (!IsReadOnly(error)) {
                throw;
            }
            // The replacement is whole: the game goes on from it, and puts it in place once it can.
            StoreFile replacement(WithSuffix(path_, ".restored"), StoreFile::Access::ReadOnly);
            ReadFrom(replacement);
            LogError("The saved data was being replaced when the game stopped, and the replacement cannot be put in "
                     "place yet ({}); until it can, the game goes on from it",
                     error.what());
            GoOnWithoutFile(error);
            return;
        }
        if (aside) {
            LogWarning("The saved data was being replaced when the game stopped, and the replacement is now in place{}",
                       aside->empty() ? "" : "; what it replaced was set aside as " + aside->string());
        }
        Open();
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot open " + path.string() + ": " + error.what());
    }
}

Store::~Store() {
    Commit();
    RefreshCopy();
}

fs::path Store::CopyPath(const fs::path& path) { return path.string() + ".copy"; }

void Store::Open() {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path_, error);
    const bool isMissing = error == std::errc::no_such_file_or_directory;
    if (error && !isMissing) {
        throw StoreFileError(error.message(), false);
    }
    const bool isNew = isMissing || size == 0;
    if (isNew && fs::exists(copyPath_, error)) {
        if (!isMissing) {
            StoreFile::CheckUnlocked(path_); // a file that is being written is not replaced
        }
        Replace(isMissing ? "is missing" : "is empty", false);
        return;
    }
    try {
        Load();
    } catch (const StoreFileError& loadFault) {
        file_.reset();
        StoreFileError fault = loadFault;
        if (fault.isReadOnly && !isNew) {
            try {
                const std::string leftOut = ReadInPlace();
                LogError("The saved data cannot be written ({}); until it can, the game goes on from what it read{}",
                         fault.what(),
                         leftOut.empty() ? ""
                                         : ", without what its log holds, which cannot be read (" + leftOut +
                                               "); saves that the log holds are kept once it can be written");
                GoOnWithoutFile(fault, Pending::Reopening);
                return;
            } catch (const StoreFileError& readFault) {
                fault = readFault;
            }
        }
        if (fault.isDamage) {
            Replace(fmt::format("is damaged ({})", fault.what()), true);
        } else if (isMissing || (isNew && (fault.isDiskFull || fault.isReadOnly))) {
            LogError("The saved data cannot be made yet ({}); until it can, the game goes on without it", fault.what());
            GoOnWithoutFile(fault);
        } else {
            throw fault;
        }
    }
}

std::string Store::ReadInPlace() {
    StoreFile file(path_, StoreFile::Access::ReadInPlace);
    ReadFrom(file);
    if (!file.LeftOut().empty()) {
        readWithoutLog_.emplace(preferences.values_, cloud.values_);
    }
    return file.LeftOut();
}

void Store::Reopen() {
    std::unique_ptr<StoreFile> file;
    try {
        file = std::make_unique<StoreFile>(path_);
    } catch (const StoreFileError& error) {
        if (!error.isDamage) {
            throw;
        }
        // Damaged since it was read, whole, into memory: that takes its place.
        pending_ = Pending::Replacement;
        return;
    }
    // Opened for writing, the file takes in its log. Where that holds saves that were never read, the file is closed,
    // which folds the log into it, and is set aside whole.
    if (readWithoutLog_ &&
        (file->Read(preferencesTable) != readWithoutLog_->first || file->Read(cloudTable) != readWithoutLog_->second)) {
        hasUnreadSaves_ = true;
        pending_ = Pending::Replacement;
        return;
    }
    file_ = std::move(file);
    pending_ = Pending::Nothing;
}

void Store::Load() {
    file_ = std::make_unique<StoreFile>(path_);
    ReadFrom(*file_);
}

void Store::ReadFrom(StoreFile& file) {
    preferences.values_ = file.Read(preferencesTable);
    cloud.values_ = file.Read(cloudTable);
}

void Store::Replace(const std::string& fault, bool isDamaged) {
    // What takes the file's place: what can still be read of a damaged one, which may hold later saves than its
    // copy; or else the copy when it can be read; or else an empty store. Which of the two holds the newer profile
    // only the cloud table's owner can tell, from both, so the copy is left as it is.
    StoredValues copiedPreferences;
    StoredValues copiedCloud;
    std::string copyFault;
    bool isCopyRead = false;
    if (std::error_code error; fs::exists(copyPath_, error)) {
        try {
            StoreFile copy(copyPath_, StoreFile::Access::ReadOnly);
            copiedPreferences = copy.Read(preferencesTable);
            copiedCloud = copy.Read(cloudTable);
            isCopyRead = true;
        } catch (const StoreFileError& error) {
            copyFault = fmt::format(", and its copy cannot be read ({})", error.what());
        }
    }
    preferences.values_.clear();
    cloud.values_.clear();
    if (isDamaged) {
        try {
            StoreFile damaged(path_, StoreFile::Access::Damaged);
            preferences.values_ = damaged.ReadWhatCan(preferencesTable);
            cloud.values_ = damaged.ReadWhatCan(cloudTable);
        } catch (const StoreFileError&) {
            // Not even that can be read.
        }
    }
    isSalvaged_ = !preferences.values_.empty() || !cloud.values_.empty();
    std::string source = "an empty store";
    if (isSalvaged_) {
        source = "what could still be read of it";
        // The preferences that the damage took come back from the copy.
        preferences.values_.merge(copiedPreferences);
    } else if (isCopyRead) {
        source = "the copy of " + ModificationTime(copyPath_);
        preferences.values_ = std::move(copiedPreferences);
        cloud.values_ = std::move(copiedCloud);
    }
    fs::path aside;
    try {
        aside = PutInPlace();
    } catch (const std::exception& error) {
        LogError("The saved data {}{}, and cannot be replaced yet ({}); until it can, the game goes on from {}", fault,
                 copyFault, error.what(), source);
        GoOnWithoutFile(error);
        return;
    }
    const std::string setAside = aside.empty() ? "" : " and was set aside as " + aside.string();
    if (isSalvaged_ || isCopyRead) {
        LogError("The saved data {}{}{}; {} took its place", fault, setAside, copyFault, source);
    } else if (isDamaged || !copyFault.empty()) {
        LogError("The saved data {}{}{}", fault, setAside, copyFault);
    }
}

fs::path Store::PutInPlace() {
    const fs::path restoring = WithSuffix(path_, ".restoring");
    try {
        StoreFile::WriteNew(restoring, {{preferencesTable, &preferences.values_}, {cloudTable, &cloud.values_}});
        // Once it is there whole, a game that is killed from here on finds it at its next start.
        fs::rename(restoring, WithSuffix(path_, ".restored"));
    } catch (...) {
        RemoveQuietly(restoring);
        throw;
    }
    SyncFolder(path_);
    const fs::path aside = FinishReplacing().value_or(fs::path());
    file_ = std::make_unique<StoreFile>(path_);
    preferences.unsaved_.clear();
    cloud.unsaved_.clear();
    pending_ = Pending::Nothing;
    if (std::exchange(hasUnreadSaves_, false)) {
        LogError("The saved data held saves in its log that the game could not read when it started; they were set "
                 "aside as {}, and what was played since took their place",
                 aside.string());
    }
    return aside;
}

std::optional<fs::path> Store::FinishReplacing() {
    const fs::path replacement = WithSuffix(path_, ".restored");
    if (std::error_code error; !fs::exists(replacement, error)) {
        return std::nullopt;
    }
    const fs::path aside = SetAside(path_);
    fs::rename(replacement, path_);
    SyncFolder(path_);
    return aside;
}

void Store::GoOnWithoutFile(const std::exception& error, Pending pending) {
    file_.reset();
    pending_ = pending;
    failure_ = IsDiskFull(error) ? WriteFailure::DiskFull : WriteFailure::Other;
    framesUntilRetry_ = retryFrames;
}

void Store::AllowCopy(bool isAllowed) { isCopyAllowed_ = isCopyDue_ = isAllowed; }

std::optional<StoredValues> Store::CopiedCloud(CopyReading reading) const {
    if (std::error_code error; copyPath_.empty() || !fs::exists(copyPath_, error)) {
        return StoredValues();
    }
    try {
        StoreFile copy(copyPath_, StoreFile::Access::ReadOnly);
        return copy.Read(cloudTable);
    } catch (const StoreFileError&) {
        if (reading == CopyReading::Whole) {
            return std::nullopt;
        }
    }
    try {
        return StoreFile(copyPath_, StoreFile::Access::Damaged).ReadWhatCan(cloudTable);
    } catch (const StoreFileError&) {
        return std::nullopt;
    }
}

void Store::RefreshCopy() {
    if (!file_ || failure_ != WriteFailure::None) {
        return; // still due once a write works
    }
    isCopyDue_ = false;
    if (!isCopyAllowed_) {
        return;
    }
    try {
        file_->Verify();
    } catch (const StoreFileError& error) {
        LogError("The saved data has been damaged ({}), and its copy is kept as it was", error.what());
        return;
    }
    // Written beside the copy and then put in its place, so that there is always a whole one.
    const fs::path next = copyPath_.string() + "-next";
    RemoveQuietly(next);
    RemoveQuietly(next.string() + "-journal"); // left by a game that was killed while it wrote the copy
    try {
        file_->CopyTo(next);
        fs::rename(next, copyPath_);
    } catch (const std::exception& error) {
        RemoveQuietly(next);
        LogWarning("The copy of the saved data could not be brought up to date: {}", error.what());
    }
}

void Store::EndFrame() {
    if (framesUntilRetry_ == 0 || --framesUntilRetry_ == 0) {
        Commit();
        if (isCopyDue_) {
            RefreshCopy();
        }
    }
}

void Store::Pause() {
    Commit();
    RefreshCopy();
}

void Store::Commit() {
    try {
        const bool isReopened = pending_ == Pending::Reopening;
        if (isReopened) {
            Reopen();
        }
        if (pending_ == Pending::Replacement) {
            PutInPlace();
        } else if (!file_ || (preferences.unsaved_.empty() && cloud.unsaved_.empty())) {
            if (!isReopened) {
                return;
            }
        } else {
            try {
                file_->Begin();
                file_->Write(preferencesTable, preferences.values_, preferences.unsaved_);
                file_->Write(cloudTable, cloud.values_, cloud.unsaved_);
                file_->Commit();
            } catch (const StoreFileError&) {
                file_->RollBack();
                throw;
            }
        }
    } catch (const std::exception& error) {
        framesUntilRetry_ = retryFrames;
        const WriteFailure failure = IsDiskFull(error) ? WriteFailure::DiskFull : WriteFailure::Other;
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
