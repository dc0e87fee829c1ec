#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace scrimo {

class StoreFile;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Named values in memory, and which of them have yet to reach the disk.
class StoreTable {
public:
    const StoredValues& Values() const { return values_; }

    /// The fallback answers for a key that is missing or holds another kind of value.
    template <class T> T Get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, StoredValue value);
    void Erase(std::string_view key);

private:
    friend class Store;

    StoredValues values_;
    std::set<std::string> unsaved_;
};

/// Why the changes are not reaching the disk.
enum class WriteFailure { None, Other, DiskFull };

/// Everything that the game keeps between runs. Changes to both tables reach the file together or not at all.
/// A copy of the file, taken whenever it has been found sound and its owner allows, stands in for it when it is
/// damaged, missing or empty. Nothing on the disk is given up before what takes its place is whole there.
class Store {
public:
    /// Frames between two tries at a write that failed.
    static constexpr int retryFrames = 60;
    /// Damaged files that are kept, the newest.
    static constexpr int damagedKept = 3;

    /// A store that lives in memory only.
    Store();

    /// Opens or creates the file. A damaged one is replaced by what can still be read of it, with the preferences
    /// that it lost from its copy, and is set aside; where nothing can be read of it, and for a missing or empty one,
    /// the copy takes its place, or else an empty file. When that cannot be written, or the file may not be written,
    /// the store starts from what it read and keeps trying. A file that cannot be opened for another reason, such as a
    /// lock that another process holds, throws std::runtime_error and is left as it is.
    explicit Store(const std::filesystem::path& path);
    ~Store();

    /// Where the copy of a file is kept.
    static std::filesystem::path CopyPath(const std::filesystem::path& path);

    /// Writes the changes of the frame that is ending.
    void EndFrame();

    /// When the game goes to the background: writes what is unsaved and, when it may, brings the copy up to date.
    void Pause();

    /// Whether the copy may be taken from the file as it is, which only the owner of what it holds can tell. From the
    /// start, it may not. Once allowed, it is taken after the next write that works, at a pause and at the end.
    void AllowCopy(bool isAllowed);

    /// How much of a damaged copy is read.
    enum class CopyReading { Whole, WhatCanBeRead };

    /// The cloud table as the copy holds it: empty without a copy, none when the copy cannot be read. Read for what
    /// can be read, a damaged copy gives the rows that can still be read.
    std::optional<StoredValues> CopiedCloud(CopyReading reading = CopyReading::Whole) const;

    /// Since the last write that failed, unless one has worked since.
    WriteFailure Failure() const { return failure_; }

    /// Whether the values are what could still be read of a damaged file, so that some of them may be lost.
    bool IsSalvaged() const { return isSalvaged_; }

    StoreTable preferences;
    StoreTable cloud;

private:
    /// What is still to be done with the file on the disk before it can take the changes.
    enum class Pending {
        Nothing,
        Reopening,   ///< it is sound, was only read, and is to be opened for writing
        Replacement, ///< it is to be replaced by what is in memory
    };

    void Open();
    void Load();
    /// Takes every value of the file, in place of those in memory.
    void ReadFrom(StoreFile& file);
    void Replace(const std::string& fault, bool isDamaged);
    std::filesystem::path PutInPlace();
    std::optional<std::filesystem::path> FinishReplacing();
    /// Why the file's log was left out; empty when it was read.
    std::string ReadInPlace();
    void Reopen();
    /// Until the file can be written, and then `pending`.
    void GoOnWithoutFile(const std::exception& error, Pending pending = Pending::Replacement);
    void Commit();
    void RefreshCopy();

    std::filesystem::path path_;
    std::unique_ptr<StoreFile> file_;
    std::filesystem::path copyPath_;
    Pending pending_ = Pending::Nothing;
    /// The preferences and the cloud table as the file held them without its log, which could not be read: what the
    /// log holds beyond them when the file is reopened was never read, and is not written over.
    std::optional<std::pair<StoredValues, StoredValues>> readWithoutLog_;
    /// The file on the disk holds saves that were never read, and is set aside whole when it is replaced.
    bool hasUnreadSaves_ = false;
    bool isSalvaged_ = false;
    bool isCopyAllowed_ = false;
    bool isCopyDue_ = false;
    int framesUntilRetry_ = 0;
    WriteFailure failure_ = WriteFailure::None;
};

} // namespace scrimo
