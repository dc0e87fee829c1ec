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

DataFolder::DataFolder(fs::path path) : path_(std::move(path)), lock_(nullptr, std::fclose) {
    std::error_code error;
    fs::create_directories(path_, error);
    lock_.reset(std::fopen(File("scrimo.lock").c_str(), "ae"));
    if (!lock_) {
        throw std::runtime_error("Cannot use the data folder " + path_.string() + ": " +
                                 (error ? error.message() : std::strerror(errno)));
    }
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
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
