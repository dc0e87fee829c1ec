#include "support/small_disk.h"

#include "services/storage/temporary_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

/// Runs the function in a child process of one thread, as an ordinary user even under root, and gives back what it
/// found wrong.
std::string AsAnOrdinaryUser(const std::function<std::string()>& function) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        // A process that was root may not be traced, nor have its namespace's ids set, unless it says so.
        const bool isUser = geteuid() != 0 || (setgid(nobody) == 0 && setuid(nobody) == 0 &&
                                               prctl(PR_SET_DUMPABLE, 1) == 0);
        const std::string found = isUser ? function() : "it cannot become an ordinary user";
        static_cast<void>(write(report[1], found.data(), found.size()));
        _exit(0);
    }
    close(report[1]);
    std::string found;
    char buffer[256];
    for (ssize_t size; (size = read(report[0], buffer, sizeof buffer)) > 0;) {
        found.append(buffer, size);
    }
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return found;
}

/// Whether a file can be made in the folder, and if not, why.
int MakeFile(const fs::path& file) {
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int error = errno;
    if (made >= 0) {
        close(made);
    }
    return made >= 0 ? 0 : error;
}

TEST(SmallDisk, AnOrdinaryUserMountsOneInANamespaceOfItsOwnAndKeepsToThePermissionsOfFiles) {
    const TemporaryFolder folder;
    // Nobody may write here, not even its owner, though root could, and so could a process with all rights in its
    // namespace.
    const fs::path locked = folder.Path() / "locked";
    fs::create_directories(locked);
    fs::permissions(folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string found = AsAnOrdinaryUser([&] {
        const fs::path home = fs::temp_directory_path() / fmt::format("scrimo-disk-{}", getpid());
        std::string wrong;
        {
            const SmallDisk disk(home / "disk");
            if (!disk.Failure().empty()) {
                return disk.SkipReason();
            }
            if (MakeFile(disk.Path() / "saved") != 0) {
                wrong += "its disk cannot be written; ";
            }
            disk.SetReadOnly(true);
            if (MakeFile(disk.Path() / "refused") != EROFS) {
                wrong += "its disk can be written while it is read only; ";
            }
            disk.SetReadOnly(false);
            if (MakeFile(disk.Path() / "again") != 0) {
                wrong += "its disk cannot be written again; ";
            }
            const SmallDisk second(home / "second");
            if (!second.Failure().empty()) {
                wrong += "a second disk cannot be mounted: " + second.SkipReason() + "; ";
            }
            if (getuid() == 0 || geteuid() == 0) {
                wrong += "it became root; ";
            }
            if (MakeFile(locked / "file") != EACCES) {
                wrong += "it may write where only root may; ";
            }
        }
        if (fs::exists(home / "disk" / "saved")) {
            wrong += "its disk stays mounted; ";
        }
        fs::remove_all(home);
        return wrong;
    });
    if (found.starts_with("A file system of its own cannot be mounted")) {
        GTEST_SKIP() << found;
    }
    EXPECT_EQ(found, "");
}

TEST(SmallDisk, AProgramOfSeveralThreadsIsToldWhyItMayNotMountOne) {
    const TemporaryFolder folder;
    fs::permissions(folder.Path(), fs::perms::others_all, fs::perm_options::add);
    const std::string reason = AsAnOrdinaryUser([&] {
        std::string found;
        std::thread other([&] {
            const SmallDisk disk(folder.Path() / "disk");
            found = disk.Failure().empty() ? "it was mounted" : disk.SkipReason();
        });
        other.join();
        return found;
    });
    EXPECT_THAT(reason, testing::StartsWith("A file system of its own cannot be mounted here"));
    EXPECT_THAT(reason, testing::HasSubstr("several threads"));
}

} // namespace
} // namespace scrimo
