#include "services/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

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

DataFolder::DataFolder(fs::path path) : path_(std::move(path)), folderLock_(nullptr, std::fclose) {
    std::error_code error;
    fs::create_directories(path_, error);
    lock_ = OwnFile(File("scrimo.lock"), O_WRONLY | O_CREAT | O_APPEND);
    const std::string cause = lock_.Failure();
    // Where the folder may not be written, a lock file that is there is held from reading it, which holds it as well.
    if (!lock_ && !lock_.IsRefused()) {
        lock_ = OwnFile(File("scrimo.lock"), O_RDONLY);
    }
    if (lock_.IsRefused()) {
        LogWarning("{} is left alone, and the folder alone is held: {}", File("scrimo.lock").string(), cause);
    }
    // The folder is held too, so that a game that found no lock file to hold, and one that made it later, still keep
    // each other out.
    folderLock_.reset(std::fopen(path_.c_str(), "re"));
    if (!lock_ && !folderLock_) {
        throw std::runtime_error("Cannot use the data folder " + path_.string() + ": " +
                                 (error ? error.message() : cause));
    }
    const bool isFileHeld = lock_ && flock(lock_.Descriptor(), LOCK_EX | LOCK_NB) == 0;
    if ((lock_ && !isFileHeld) || (folderLock_ && flock(fileno(folderLock_.get()), LOCK_EX | LOCK_NB) != 0 &&
                                   (errno == EWOULDBLOCK || !isFileHeld))) {
        throw std::runtime_error("The data folder " + path_.string() + " is in use by another running game");
    }
}

std::string DataFolder::DeviceIdentifier() const {
    const fs::path file = File("device-id");
    std::string identifier;
    OwnFile kept(file, O_RDONLY);
    if (std::istringstream(kept ? kept.ReadRest().value_or("") : "") >> identifier) {
        return identifier;
    }
    identifier = NewGuid();
    if (kept.IsRefused()) {
        LogError("{} is left alone, and a new identifier is made at each start: {}", file.string(), kept.Failure());
        return identifier;
    }
    // The identifier is the key of the stored credential.
    OwnFile made(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!made || fchmod(made.Descriptor(), S_IRUSR | S_IWUSR) != 0 || !made.Write(identifier + '\n')) {
        LogError("Cannot write {}", file.string());
    }
    return identifier;
}

} // namespace scrimo
