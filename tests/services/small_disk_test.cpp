#include "support/small_disk.h"

#include "services/storage/temporary_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

/// Runs the function in a child process of one thread, as an ordinary user even under root, from the folder, and
/// gives back what it found wrong. The folder is entered first, so that the user needs no way to it: a temporary
/// folder may be one that only root may enter.
std::string AsAnOrdinaryUser(const fs::path& folder, const std::function<std::string()>& function) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        if (chdir(folder.c_str()) != 0) {
            _exit(1);
        }
        // A process that was root may not be traced, nor have its namespace's ids set, unless it says so.
        const bool isUser =
            geteuid() != 0 || (setgid(nobody) == 0 && setuid(nobody) == 0 && prctl(PR_SET_DUMPABLE, 1) == 0);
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

/// Whether the system lets an ordinary user make a user and mount namespace, as Debian 12 does; nothing if so.
std::string NamespacesRefused() {
    return AsAnOrdinaryUser(
        "/", [] { return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 ? "" : std::string(std::strerror(errno)); });
}

class SmallDiskTest : public testing::Test {
protected:
    void SetUp() override {
        if (const std::string refused = NamespacesRefused(); !refused.empty()) {
            GTEST_SKIP() << "This system lets no ordinary user make a user and mount namespace: " << refused;
        }
        fs::permissions(folder.Path(), fs::perms::others_all, fs::perm_options::add);
    }

    const TemporaryFolder folder;
};

TEST_F(SmallDiskTest, AnOrdinaryUserMountsOneInANamespaceOfItsOwnAndKeepsToThePermissionsOfFiles) {
    // The user's own, but not to be written, not even by its owner, though a process with every right in its
    // namespace could.
    const fs::path locked = folder.Path() / "locked";
    fs::create_directories(locked);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(locked.c_str(), nobody, nobody), 0);
    }
    fs::permissions(locked,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto mountAndWrite = [&] {
        std::string wrong;
        {
            const SmallDisk disk("disk");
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
            const SmallDisk second("second");
            if (!second.Failure().empty()) {
                wrong += "a second disk cannot be mounted: " + second.SkipReason() + "; ";
            }
            if (getuid() == 0 || geteuid() == 0) {
                wrong += "it became root; ";
            }
            if (MakeFile("locked/file") != EACCES) {
                wrong += "it may write where its owner may not; ";
            }
        }
        if (fs::exists("disk/saved")) {
            wrong += "its disk stays mounted; ";
        }
        return wrong;
    };
    EXPECT_EQ(AsAnOrdinaryUser(folder.Path(), mountAndWrite), "");
}

TEST_F(SmallDiskTest, AProgramOfSeveralThreadsIsToldWhyItMayNotMountOneAndMayOnceItHasOne) {
    const std::string found = AsAnOrdinaryUser(folder.Path(), [&] {
        // Outside, the whole range of ids is mapped.
        std::string mapped;
        std::getline(std::ifstream("/proc/self/uid_map"), mapped);
        if (!mapped.ends_with(" 4294967295")) {
            return std::string("already in a namespace");
        }
        std::string reason;
        std::thread([&] {
            const SmallDisk disk("disk");
            reason = disk.Failure().empty() ? "it was mounted" : disk.SkipReason();
        }).join();
        const SmallDisk disk("disk");
        return reason + (disk.Failure().empty() ? "" : "; and later: " + disk.SkipReason());
    });
    if (found == "already in a namespace") {
        GTEST_SKIP() << "An earlier test has moved the test program into a namespace of its own";
    }
    EXPECT_EQ(found, "A file system of its own cannot be mounted here (that needs root, or a user and mount namespace "
                     "of the test's own): Operation not permitted; nor in a namespace of its own: only a process of "
                     "one thread may make one, and the test program runs several");
}

} // namespace
} // namespace scrimo
