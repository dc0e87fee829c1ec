/*
 * Opens, reads and writes files through POSIX descriptors, turning away whatever is not a regular
 * file. The constructor opens first and then judges what it got, leaving either an open descriptor
 * or a reason in failure_. The object owns the descriptor: moving hands it over, and Close or the
 * destructor gives it back.
 */
#include "engine/files/own_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scrimo {
namespace {

// An empty answer stands for a regular file, and callers test for just that.
std::string KindOf(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFREG:
        return {};
    case S_IFLNK:
        return "a symbolic link";
    case S_IFIFO:
        return "a FIFO";
    case S_IFDIR:
        return "a folder";
    case S_IFSOCK:
        return "a socket";
    default:
        return "a device";
    }
}

std::string Refusal(const std::string& kind) { return "it is " + kind + ", not a regular file"; }

} // namespace

std::string NotARegularFile(const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at a link itself rather than at its target. A path that cannot be examined gives
    // the same empty answer as a regular file.
    return lstat(path.c_str(), &status) == 0 ? KindOf(status.st_mode) : std::string();
}

OwnFile::OwnFile(const std::filesystem::path& path, int flags) {
    // A FIFO opened for writing alone, with nobody reading it, is refused at once rather than waited on.
    descriptor_ = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    // Saved at once, because the stat calls below may overwrite errno.
    const int cause = errno;
    struct stat status {};
    // An open file is judged by its descriptor, so the answer concerns the very file that was
    // opened. After a failed open the path is examined instead: a link refused by O_NOFOLLOW is
    // then reported as a link, not as a system error.
    if (descriptor_ >= 0 ? fstat(descriptor_, &status) != 0 : lstat(path.c_str(), &status) != 0) {
        // With nothing to examine, it counts as regular, so that the branches below go by the
        // result of open alone.
        status.st_mode = S_IFREG;
    }
    if (const std::string kind = KindOf(status.st_mode); !kind.empty()) {
        Close();
        failure_ = Refusal(kind);
        isRefused_ = true;
    } else if (descriptor_ < 0) {
        failure_ = std::strerror(cause);
        isMissing_ = cause == ENOENT;
    } else {
        // Non-blocking mode was wanted only for the opening; reads and writes wait as usual.
        fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
    }
}

// The other is left with -1, so that only one of them closes the descriptor.
OwnFile::OwnFile(OwnFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), failure_(std::move(other.failure_)),
      isMissing_(other.isMissing_), isRefused_(other.isRefused_) {}

OwnFile& OwnFile::operator=(OwnFile&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        failure_ = std::move(other.failure_);
        isMissing_ = other.isMissing_;
        isRefused_ = other.isRefused_;
    }
    return *this;
}

OwnFile::~OwnFile() { Close(); }

void OwnFile::Close() {
    if (descriptor_ >= 0) {
        // The member is cleared as it is closed, so a second call does nothing.
        close(std::exchange(descriptor_, -1));
    }
}

std::optional<std::string> OwnFile::ReadRest() {
    std::string text;
    char buffer[4096];
    // A read may return less than was asked, and only 0 means the end. An interrupted read is
    // tried again; after any other error, what was read so far is dropped.
    for (ssize_t size; (size = read(descriptor_, buffer, sizeof buffer)) != 0;) {
        if (size > 0) {
            text.append(buffer, static_cast<std::size_t>(size));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return text;
}

// The system may take only part of the text, so the rest is offered again. After false, some of it
// may already be in the file.
bool OwnFile::Write(std::string_view text) {
    while (!text.empty()) {
        if (const ssize_t size = write(descriptor_, text.data(), text.size()); size > 0) {
            text.remove_prefix(static_cast<std::size_t>(size));
        } else if (size == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace scrimo
