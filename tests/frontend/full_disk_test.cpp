/*
 * Runs the whole game on a small disk that can be filled or made read-only, and checks that it
 * plays on, says that it cannot save, and loses nothing once it can. The tests follow one course:
 * change the profile while writing fails, make room, wait for the notice to go, then start a
 * second driver on the same folder and compare what it reads. The last two leave a little room
 * instead and demand that no save fails at all.
 */
#include "core/profile/user_account_model.h"
#include "core/save/local_credential.h"
#include "drive/driver.h"
#include "engine/ui/ui_query.h"
#include "frontend/screens/notices.h"
#include "services/services.h"
#include "services/storage/temporary_folder.h"
#include "support/small_disk.h"

#include <fstream>
#include <gmock/gmock.h>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

// Exactly one match, so a notice that is shown twice fails as well.
bool IsNoticeShown(const std::string& message) { return std::ranges::count(VisibleTexts(), message) == 1; }

/// A game on a small disk of its own; skipped where none can be mounted.
class FullDiskTest : public testing::Test {
protected:
    void SetUp() override {
        if (!disk.Failure().empty()) {
            // A skip during SetUp keeps the test's body from running, so the tests of this fixture
            // need no check of their own.
            GTEST_SKIP() << disk.SkipReason();
        }
    }

    fs::path Data() const { return disk.Path() / "data"; }
    drive::DriverOptions Options() const { return {.dataFolder = Data(), .printFrom = LogLevel::Error}; }

    const std::string message = NoticeSaveFailure::Message(WriteFailure::DiskFull);
    // Comes before the disk, which is made inside this folder and so has to be destroyed first.
    const TemporaryFolder folder;
    const SmallDisk disk{folder.Path() / "disk"};
};

TEST(FullDisk, WhileNothingCanBeSavedTheGameSaysSoAndAllIsSavedOnceThereIsRoom) {
    const TemporaryFolder folder;
    const SmallDisk disk(folder.Path() / "disk");
    if (!disk.Failure().empty()) {
        GTEST_SKIP() << disk.SkipReason();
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
        // A change made after the first failed save; it must be in the later one too, next to the
        // gold.
        TheProfile().AddItem("Oskri", 5);
        game.Run("wait 3");
        EXPECT_TRUE(IsNoticeShown(message)) << "the tries in between fail as well";

        disk.Free();
        game.RunUntil([&] { return !IsNoticeShown(message); }, 1.5f, "the notice stays once there is room");
        EXPECT_EQ(TheServices().SaveFailure(), WriteFailure::None);
        // One line, although several tries have failed by now: a failure is logged when it begins,
        // not at each try.
        EXPECT_THAT(game.GetWorld().log.Lines(LogLevel::Error),
                    testing::ElementsAre("Saving failed and will be tried again: database or disk is full"));
        // Full again before the driver ends, so what the next start reads must have been saved
        // while there was room and not on closing.
        disk.Fill();
    }
    drive::Driver again(options);
    again.Run("until scene Menu");
    // 300 that a new player starts with, and the 700 added on the full disk.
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
            // Gives the save time to reach the disk before the driver ends; the copy must hold 300
            // + 477 = 777.
            game.Run("wait 0.1");
        }
        const std::string damaged(8192, 'x');
        if (isDamaged) {
            // The stream is a temporary, so the file is written out and closed at the end of this
            // statement, before the disk is filled. From here on the 777 can come only from the
            // copy.
            std::ofstream(Data() / "scrimo.db", std::ios::binary) << damaged;
        }
        disk.Fill();
        {
            drive::Driver game(Options());
            game.Run("until scene Menu\nwait 0.5");
            EXPECT_TRUE(IsNoticeShown(message));
            EXPECT_EQ(TheProfile().goldAmount, isDamaged ? 777 : 300);
            // The start could not write, so it must leave the database as it found it: the 8192
            // damaged bytes, or an empty file for a new player.
            EXPECT_EQ(fs::file_size(Data() / "scrimo.db"), isDamaged ? damaged.size() : 0) << "given up";
            TheProfile().AddItem("Oskri", 5);
            game.Run("wait 1.5");
            EXPECT_TRUE(IsNoticeShown(message));

            disk.Free();
            game.RunUntil([&] { return !IsNoticeShown(message); }, 1.5f, "the notice stays once there is room");
            std::vector<std::string> errors = game.GetWorld().log.Lines(LogLevel::Error);
            // A device without its identifier makes another at its next start, and the profile keeps the player's id.
            std::erase_if(errors, [](const std::string& line) { return line.ends_with("/data/device-id"); });
            // With the lines about the identifier removed, exactly one error may be left for the
            // whole time without room.
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("database or disk is full")));
        }
        drive::Driver again(Options());
        // No errors now, so the damaged file has been replaced as well and not just read around.
        again.Run("until scene Menu\nexpect /errors == []");
        EXPECT_EQ(TheProfile().goldAmount, isDamaged ? 777 : 300);
        EXPECT_EQ(TheProfile().GetCardById("Oskri")->collectedAmount, 5);
    }
}

TEST_F(FullDiskTest, OnADiskThatCannotBeWrittenTheGamePlaysFromWhatItReadAndSavesOnceItCan) {
    const std::string notice = NoticeSaveFailure::Message(WriteFailure::Other);
    EXPECT_EQ(notice, "Your progress can't be saved right now.");
    // A player's files, and a new player's empty folder.
    for (const bool isNewPlayer : {false, true}) {
        SCOPED_TRACE(isNewPlayer ? "new player" : "player");
        disk.SetReadOnly(false);
        fs::remove_all(Data());
        // Made while the disk can still be written, so a new player starts with a folder that
        // exists but is empty.
        fs::create_directories(Data());
        if (!isNewPlayer) {
            drive::Driver game(Options());
            game.Run("until scene Menu");
            TheProfile().isSelectStarter = true;
            TheProfile().AddGold(477);
            game.Run("wait 0.1");
        }
        disk.SetReadOnly(true);
        // Outlives the driver below, to be compared with the credential that the next start finds.
        std::string playerId;
        {
            drive::Driver game(Options());
            game.Run("until scene Menu\nwait 0.5");
            EXPECT_TRUE(IsNoticeShown(notice));
            EXPECT_EQ(TheProfile().goldAmount, isNewPlayer ? 300 : 777);
            playerId = TheProfile().userId;
            TheProfile().AddItem("Oskri", 5);
            game.Run("wait 1.5");
            EXPECT_TRUE(IsNoticeShown(notice));

            disk.SetReadOnly(false);
            game.RunUntil([&] { return !IsNoticeShown(notice); }, 1.5f,
                          "the notice stays once the disk can be written");
            std::vector<std::string> errors = game.GetWorld().log.Lines(LogLevel::Error);
            std::erase_if(errors, [](const std::string& line) { return line.ends_with("/data/device-id"); });
            EXPECT_THAT(errors, testing::ElementsAre(
                                    testing::HasSubstr(isNewPlayer ? "cannot be made yet" : "cannot be written")));
        }
        drive::Driver again(Options());
        again.Run("until scene Menu\nexpect /errors == []");
        EXPECT_FALSE(IsNoticeShown(notice));
        EXPECT_EQ(TheProfile().goldAmount, isNewPlayer ? 300 : 777);
        EXPECT_EQ(TheProfile().GetCardById("Oskri")->collectedAmount, 5);
        const auto credential = local_credential::GetLocalCredential();
        ASSERT_TRUE(credential);
        // For a new player the id was given while nothing could be written; it must be that same
        // id which is kept later, not one made at the restart.
        EXPECT_EQ(credential->UserId, playerId);
    }
}

TEST_F(FullDiskTest, WithLittleMoreRoomThanOneSaveTakesEverySaveOfEverySessionWorks) {
    int gold = 0;
    // A player's files, as a few saves leave them; and then two long sessions beside 150 KB of room.
    for (const int session : {0, 1, 2}) {
        SCOPED_TRACE(session);
        if (session == 1) {
            // Filled once, before the second session; the third goes on with what that one leaves
            // of the room.
            disk.Fill(150 * 1024);
        }
        drive::Driver game(Options());
        game.Run("until scene Menu\nwait 0.5");
        for (int save = 0; save < (session == 0 ? 10 : 200); ++save) {
            TheProfile().AddGold(1);
            // Every fiftieth save goes through the background instead: numbers 49, 99, 149 and 199
            // of a long session, and none of the ten in the first.
            game.Run(save % 50 == 49 ? "background 1" : "wait 0.02");
            ASSERT_EQ(TheServices().SaveFailure(), WriteFailure::None) << "save " << save;
        }
        // Read while this session's driver still runs; after the last one it is the total that the
        // restart must find, 10 + 200 + 200 = 410 above the start.
        gold = TheProfile().goldAmount;
    }
    drive::Driver again(Options());
    again.Run("until scene Menu\nexpect /errors == []");
    EXPECT_EQ(TheProfile().goldAmount, gold);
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
    // 300 saves may not let the write-ahead log grow past three quarters of the megabyte. It is
    // measured while the game runs, since SQLite normally removes the log when the last connection
    // closes.
    EXPECT_LT(fs::file_size(Data() / "scrimo.db-wal"), 768 * 1024);
}

} // namespace
} // namespace scrimo
