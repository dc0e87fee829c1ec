#include "support/small_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace scrimo {

constexpr const char* diskSize = "size=4m";

SmallDisk::SmallDisk(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, diskSize) != 0) {
        failure_ = std::strerror(errno);
    }
}

SmallDisk::~SmallDisk() {
    if (failure_.empty()) {
        umount2(path_.c_str(), MNT_DETACH);
    }
}

std::string SmallDisk::SkipReason() const {
    return "A file system of its own cannot be mounted here (that needs root, and the right to mount): " + failure_;
}

void SmallDisk::Fill(off_t leftFree) const {
    const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const std::string block(4096, 'x');
    while (write(file, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    const off_t size = lseek(file, 0, SEEK_END);
    EXPECT_EQ(ftruncate(file, std::max<off_t>(0, size - leftFree)), 0);
    close(file);
}

void SmallDisk::Free() const { std::filesystem::remove(Filler()); }

void SmallDisk::SetReadOnly(bool isReadOnly) const {
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (isReadOnly ? MS_RDONLY : 0);
    ASSERT_EQ(mount("tmpfs", path_.c_str(), "tmpfs", flags, diskSize), 0) << std::strerror(errno);
}

} // namespace scrimo
