#include "core/profile/user_account_model.h"
#include "drive/driver.h"
#include "engine/ui/ui_query.h"
#include "frontend/screens/notices.h"
#include "services/services.h"
#include "services/storage/temporary_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

/// A small file system of its own, mounted for as long as this lasts.
class SmallDisk {
public:
    explicit SmallDisk(fs::path path) : path_(std::move(path)) {
        fs::create_directories(path_);
        if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m") != 0) {
            failure_ = std::strerror(errno);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (failure_.empty()) {
            umount2(path_.c_str(), MNT_DETACH);
        }
    }

    const fs::path& Path() const { return path_; }
    /// Empty once it is mounted.
    const std::string& Failure() const { return failure_; }

    /// Writes a file until no room is left, and then gives back what is to stay free.
    void Fill(off_t leftFree = 0) const {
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
    void Free() const { fs::remove(Filler()); }

private:
    fs::path Filler() const { return path_ / "filler"; }

    fs::path path_;
    std::string failure_;
};

bool IsNoticeShown(const std::string& message) { return std::ranges::count(VisibleTexts(), message) == 1; }

/// A game on a small disk of its own; skipped where none can be mounted.
class FullDiskTest : public testing::Test {
protected:
    void SetUp() override {
        if (!disk.Failure().empty()) {
            GTEST_SKIP()
                << "A file system of its own cannot be mounted here (that needs root, and the right to mount): "
                << disk.Failure();
        }
    }

    fs::path Data() const { return disk.Path() / "data"; }
    drive::DriverOptions Options() const { return {.dataFolder = Data(), .printFrom = LogLevel::Error}; }

    const std::string message = NoticeSaveFailure::Message(WriteFailure::DiskFull);
    const TemporaryFolder folder;
    const SmallDisk disk{folder.Path() / "disk"};
};

TEST(FullDisk, WhileNothingCanBeSavedTheGameSaysSoAndAllIsSavedOnceThereIsRoom) {
    const TemporaryFolder folder;
    const SmallDisk disk(folder.Path() / "disk");
    if (!disk.Failure().empty()) {
        GTEST_SKIP() << "A file system of its own cannot be mounted here (that needs root, and the right to mount): "
                     << disk.Failure();
    }
    const std::string message = NoticeSaveFailure::Message(WriteFailure::DiskFull);
    EXPECT_EQ(message, "Your progress can't be saved: the disk is full.");
    const drive::DriverOptions options{.dataFolder = disk.Path() / "data", .printFrom = LogLevel::Error};
    {
        drive::Driver game(options);
        game.Run("until scene Menu\nwait 0.5");
        EXPECT_FALSE(IsNoticeShown(message));

        disk.Fill();
        TheProfile().AddGold(700);
        game.Run("wait 0.1");
        EXPECT_TRUE(IsNoticeShown(message));
        EXPECT_EQ(TheServices().SaveFailure(), WriteFailure::DiskFull);
        TheProfile().AddItem("Oskri", 5);
        game.Run("wait 3");
        EXPECT_TRUE(IsNoticeShown(message)) << "the tries in between fail as well";

        disk.Free();
        game.RunUntil([&] { return !IsNoticeShown(message); }, 1.5f, "the notice stays once there is room");
        EXPECT_EQ(TheServices().SaveFailure(), WriteFailure::None);
        EXPECT_THAT(game.GetWorld().log.Lines(LogLevel::Error),
                    testing::ElementsAre("Saving failed and will be tried again: database or disk is full"));
        disk.Fill();
    }
    drive::Driver again(options);
    again.Run("until scene Menu");
    EXPECT_EQ(TheProfile().goldAmount, 1000);
    EXPECT_EQ(TheProfile().GetCardById("Oskri")->collectedAmount, 5);
}

TEST_F(FullDiskTest, AStartThatCannotWriteGoesOnFromWhatItReadAndSavesOnceThereIsRoom) {
    // A damaged file with its copy beside it, and a new player's first start.
    for (const bool isDamaged : {true, false}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "new player");
        fs::remove_all(Data());
        if (isDamaged) {
            drive::Driver game(Options());
            game.Run("until scene Menu");
            TheProfile().isSelectStarter = true;
            TheProfile().AddGold(477);
            game.Run("wait 0.1");
        }
        const std::string damaged(8192, 'x');
        if (isDamaged) {
            std::ofstream(Data() / "scrimo.db", std::ios::binary) << damaged;
        }
        disk.Fill();
        {
            drive::Driver game(Options());
            game.Run("until scene Menu\nwait 0.5");
            EXPECT_TRUE(IsNoticeShown(message));
            EXPECT_EQ(TheProfile().goldAmount, isDamaged ? 777 : 300);
            EXPECT_EQ(fs::file_size(Data() / "scrimo.db"), isDamaged ? damaged.size() : 0) << "given up";
            TheProfile().AddItem("Oskri", 5);
            game.Run("wait 1.5");
            EXPECT_TRUE(IsNoticeShown(message));

            disk.Free();
            game.RunUntil([&] { return !IsNoticeShown(message); }, 1.5f, "the notice stays once there is room");
            std::vector<std::string> errors = game.GetWorld().log.Lines(LogLevel::Error);
            // A device without its identifier makes another at its next start, and the profile keeps the player's id.
            std::erase_if(errors, [](const std::string& line) { return line.ends_with("/data/device-id"); });
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("database or disk is full")));
        }
        drive::Driver again(Options());
        again.Run("until scene Menu\nexpect /errors == []");
        EXPECT_EQ(TheProfile().goldAmount, isDamaged ? 777 : 300);
        EXPECT_EQ(TheProfile().GetCardById("Oskri")->collectedAmount, 5);
    }
}

TEST_F(FullDiskTest, WithAMegabyteFreeEverySaveWorks) {
    drive::Driver game(Options());
    game.Run("until scene Menu\nwait 0.5");
    disk.Fill(1 << 20);
    for (int save = 0; save < 300; ++save) {
        TheProfile().AddGold(1);
        game.Run("wait 0.02");
        ASSERT_EQ(TheServices().SaveFailure(), WriteFailure::None) << "save " << save;
    }
    EXPECT_LT(fs::file_size(Data() / "scrimo.db-wal"), 768 * 1024);
}

} // namespace
} // namespace scrimo
