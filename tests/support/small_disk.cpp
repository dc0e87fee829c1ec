#include "support/small_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace scrimo {
namespace {

constexpr const char* diskSize = "size=4m";

/// Empty once the process has a namespace of its own to mount in; otherwise why it has none, once it has tried.
std::optional<std::string> ownNamespaceFailure;

bool HasOwnNamespace() { return ownNamespaceFailure && ownNamespaceFailure->empty(); }

/// Takes up, in this thread, the right to mount that the process's own namespace gives it, or puts it aside again,
/// so that everything else keeps to the permissions of files as a user's process does.
void UseRightToMount(bool isUsed) {
    if (!HasOwnNamespace()) {
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    syscall(SYS_capget, &header, capabilities);
    capabilities[0].effective = 0;
    capabilities[1].effective = 0;
    if (isUsed) {
        capabilities[CAP_SYS_ADMIN / 32].effective = 1u << (CAP_SYS_ADMIN % 32);
    }
    syscall(SYS_capset, &header, capabilities);
}

bool WriteTo(const char* file, const std::string& text) { return static_cast<bool>(std::ofstream(file) << text); }

/// Moves the process into a user namespace of its own, in which it keeps its ids, with a mount namespace in it, as
/// `unshare -Urm` would. Gives the reason when it cannot.
std::string EnterOwnNamespace() {
    if (std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}) > 1) {
        return "only a process of one thread may make one, and the test program runs several";
    }
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return std::strerror(errno);
    }
    if (!WriteTo("/proc/self/setgroups", "deny") || !WriteTo("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) ||
        !WriteTo("/proc/self/gid_map", fmt::format("{0} {0} 1", group))) {
        return "its ids cannot be kept in it";
    }
    return {};
}

int MountSmallDisk(const std::filesystem::path& path, unsigned long flags) {
    UseRightToMount(true);
    const int result = mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | flags, diskSize);
    const int error = errno;
    UseRightToMount(false);
    errno = error;
    return result;
}

} // namespace

SmallDisk::SmallDisk(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    if (MountSmallDisk(path_, 0) == 0) {
        return;
    }
    failure_ = std::strerror(errno);
    if (!HasOwnNamespace()) {
        ownNamespaceFailure = EnterOwnNamespace();
        UseRightToMount(false);
        if (HasOwnNamespace()) {
            failure_ = MountSmallDisk(path_, 0) == 0 ? "" : std::strerror(errno);
        }
    }
}

SmallDisk::~SmallDisk() {
    if (failure_.empty()) {
        UseRightToMount(true);
        umount2(path_.c_str(), MNT_DETACH);
        UseRightToMount(false);
    }
}

std::string SmallDisk::SkipReason() const {
    const std::string inNamespace = !ownNamespaceFailure ? ""
                                    : HasOwnNamespace()  ? " (in a namespace of its own)"
                                                         : "; nor in a namespace of its own: " + *ownNamespaceFailure;
    return "A file system of its own cannot be mounted here (that needs root, or a user and mount namespace of the "
           "test's own): " +
           failure_ + inNamespace;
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
    ASSERT_EQ(MountSmallDisk(path_, MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0)), 0) << std::strerror(errno);
}

} // namespace scrimo
