#include "services/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <sys/file.h>

#include "engine/log/log.h"
#include "services/crypto/crypto.h"

namespace scrimo {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return fs::path(dataHome) / "scrimo";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/scrimo";
}

DataFolder::DataFolder(fs::path path)
    : path_(std::move(path)), lock_(nullptr, std::fclose), folderLock_(nullptr, std::fclose) {
    std::error_code error;
    fs::create_directories(path_, error);
    // Where the folder may not be written, a lock file that is there is held from reading it, which holds it as well.
    lock_.reset(std::fopen(File("scrimo.lock").c_str(), "ae"));
    const int cause = errno;
    if (!lock_) {
        lock_.reset(std::fopen(File("scrimo.lock").c_str(), "re"));
    }
    // The folder is held too, so that a game that found no lock file to hold, and one that made it later, still keep
    // each other out.
    folderLock_.reset(std::fopen(path_.c_str(), "re"));
    if (!lock_ && !folderLock_) {
        throw std::runtime_error("Cannot use the data folder " + path_.string() + ": " +
                                 (error ? error.message() : std::strerror(cause)));
    }
    const bool isFileHeld = lock_ && flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) == 0;
    if ((lock_ && !isFileHeld) || (folderLock_ && flock(fileno(folderLock_.get()), LOCK_EX | LOCK_NB) != 0 &&
                                   (errno == EWOULDBLOCK || !isFileHeld))) {
        throw std::runtime_error("The data folder " + path_.string() + " is in use by another running game");
    }
}

std::string DataFolder::DeviceIdentifier() const {
    const fs::path file = File("device-id");
    std::string identifier;
    if (std::ifstream(file) >> identifier) {
        return identifier;
    }
    identifier = NewGuid();
    if (!(std::ofstream(file) << identifier << '\n' << std::flush)) {
        LogError("Cannot write {}", file.string());
    }
    // The identifier is the key of the stored credential.
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    return identifier;
}

} // namespace scrimo
