/*
 * Makes a uniquely named folder in the system's temporary directory, locks it, and offers a folder
 * inside it for use. The lock marks the outer folder as in use: the sweep for stale folders tries
 * for the same lock and passes over what it cannot get. Both sides check after locking that the
 * name still leads to the folder they locked.
 */
#include "services/storage/temporary_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace scrimo {
namespace {

constexpr std::string_view prefix = "scrimo-";
constexpr std::size_t uniquePart = 6; // the X's of mkdtemp
constexpr int mostAttempts = 100;

// With a prefix of 7 characters and 6 more, "scrimo-a1B2c3" passes and "scrimo-a1B2c" does not.
bool IsNamedAsOurs(const std::string& name) {
    return name.size() == prefix.size() + uniquePart && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(),
                       [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

/// The folder, opened and locked for this process alone, or -1 when another holds it or it has gone.
int Lock(const std::filesystem::path& path) {
    // A link or a plain file fails to open here. Close-on-exec keeps a program started later from
    // inheriting the descriptor, and the lock with it.
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        return -1;
    }
    if (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        close(folder);
        return -1;
    }
    return folder;
}

bool IsSameFolder(int folder, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(folder, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    // Another process that removes stale folders may take this one between its making and its lock; then it is made
    // anew.
    for (int attempt = 0; lock_ < 0; ++attempt) {
        std::string name = std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX");
        if (attempt == mostAttempts || mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make the folder " + name + ": " + std::strerror(errno));
        }
        lock_ = Lock(name);
        // The folder may have been removed after it was opened, which leaves a lock on something
        // without a name. Going back to -1 keeps the loop running.
        if (lock_ >= 0 && !IsSameFolder(lock_, name)) {
            close(std::exchange(lock_, -1));
        }
        if (lock_ < 0) {
            rmdir(name.c_str());
        }
        held_ = name;
    }
    path_ = held_ / "files";
    if (mkdir(path_.c_str(), S_IRWXU) != 0) {
        // Kept first, as the cleanup may change errno. The destructor does not run when a
        // constructor throws, so folder and lock are given up here.
        const int cause = errno;
        std::filesystem::remove(held_);
        close(lock_);
        throw std::runtime_error("cannot make the folder " + path_.string() + ": " + std::strerror(cause));
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Removed while still locked, so that no sweep starts on a folder that is half gone.
    std::filesystem::remove_all(held_, ignored);
    close(lock_);
}

void TemporaryFolder::RemoveStale() {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    for (auto entry = std::filesystem::directory_iterator(parent, error); !error && entry != decltype(entry)();
         entry.increment(error)) {
        struct stat found {};
        if (!IsNamedAsOurs(entry->path().filename()) || lstat(entry->path().c_str(), &found) != 0 ||
            !S_ISDIR(found.st_mode) || found.st_uid != geteuid()) {
            continue;
        }
        if (const int folder = Lock(entry->path()); folder >= 0) {
            std::error_code ignored;
            if (IsSameFolder(folder, entry->path())) {
                std::filesystem::remove_all(entry->path(), ignored);
            }
            close(folder);
        }
    }
}

} // namespace scrimo
