#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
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
/// A copy of the file, taken whenever it has been found sound, stands in for it when it is damaged.
class Store {
public:
    /// Frames between two tries at a write that failed.
    static constexpr int retryFrames = 60;

    /// A store that lives in memory only.
    Store();

    /// Opens or creates the file. A damaged one is set aside and its copy takes its place, or else an empty file. One
    /// that cannot be opened throws std::runtime_error.
    explicit Store(const std::filesystem::path& path);
    ~Store();

    /// Where the copy of a file is kept.
    static std::filesystem::path CopyPath(const std::filesystem::path& path);

    /// Writes the changes of the frame that is ending.
    void EndFrame();

    /// Since the last write that failed, unless one has worked since.
    WriteFailure Failure() const { return failure_; }

    StoreTable preferences;
    StoreTable cloud;

private:
    void Load(const std::filesystem::path& path);
    bool LoadCopy(const std::filesystem::path& path);
    void Commit();
    void RefreshCopy();

    std::unique_ptr<StoreFile> file_;
    std::filesystem::path copyPath_;
    int framesUntilRetry_ = 0;
    WriteFailure failure_ = WriteFailure::None;
};

} // namespace scrimo
