#include "core/profile/user_account_model.h"
#include "drive/driver.h"
#include "engine/ui/ui_query.h"
#include "frontend/screens/notices.h"
#include "services/services.h"
#include "services/storage/temporary_folder.h"
#include "support/small_disk.h"

#include <gmock/gmock.h>

namespace scrimo {
namespace {

bool IsNoticeShown(const std::string& message) { return std::ranges::count(VisibleTexts(), message) == 1; }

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

} // namespace
} // namespace scrimo
