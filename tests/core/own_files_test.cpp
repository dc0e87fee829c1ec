/*
 * Runs whole games in data folders where one of the game's own files is a symbolic link or a FIFO.
 * Each game must log the file, leave it and the link's target untouched, and still play and save.
 * A second game in the same folder then proves that the progress was kept.
 */
#include "drive/driver.h"
#include "engine/files/own_file.h"
#include "services/services.h"
#include "services/storage/data_folder.h"
#include "services/storage/temporary_folder.h"
#include "support/profile_test.h"

#include <fstream>
#include <sys/stat.h>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

// Meant for regular files, as opening a FIFO for reading would wait for a writer. A file that
// cannot be opened reads as "".
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Every line of the log from warnings up.
std::vector<std::string> Complaints(const World& world) {
    // The warnings come first and the errors after them, so the order is not that of time.
    std::vector<std::string> lines = world.log.Lines(LogLevel::Warning);
    std::ranges::copy(world.log.Lines(LogLevel::Error), std::back_inserter(lines));
    return lines;
}

TEST(OwnFiles, AFileOfTheDataFolderThatIsALinkOrAFifoIsToldAndLeftAsItIsAndTheGameGoesOnWithoutIt) {
    const TemporaryFolder elsewhere;
    const fs::path target = elsewhere.Path() / "target";
    // The files that a game opens at its start and as it plays.
    for (const char* name : {"scrimo.lock", "device-id", "scrimo.db.copy", "tuning.json", "analytics.jsonl"}) {
        for (const bool isLink : {true, false}) {
            SCOPED_TRACE(std::string(name) + (isLink ? " as a link" : " as a FIFO"));
            const TemporaryFolder folder;
            const fs::path file = folder.Path() / name;
            const std::string kind = isLink ? "a symbolic link" : "a FIFO";
            // Written anew for each pass, so that a change made in one does not carry over into
            // the next.
            std::ofstream(target) << R"({"not": "the game's"})";
            if (isLink) {
                fs::create_symlink(target, file);
            } else {
                // Opening a FIFO in the ordinary way can wait for its other end without limit, so
                // a game that did so would hang here.
                ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
            }
            const drive::DriverOptions options{.dataFolder = folder.Path(), .printFrom = LogLevel::Error};
            {
                drive::Driver game(options);
                game.Run("until scene Menu");
                // Even when the lock file itself is the odd one, a second holder of the folder
                // must be refused while the game runs.
                EXPECT_THROW(DataFolder{folder.Path()}, std::runtime_error) << "the folder is held without it";
                // Gives the game something to save and an event to record, so that files used
                // during play are reached before the log is searched.
                TheProfile().AddGold(100);
                TheServices().analytics.LevelUp("Player", 2);
                game.Run("wait 0.1");
                EXPECT_THAT(Complaints(game.GetWorld()),
                            testing::Contains(testing::AllOf(testing::HasSubstr(file.string()),
                                                             testing::HasSubstr(kind + ", not a regular file"))));
                // The game quits and is destroyed at the end of this block, which frees the folder
                // for the second one.
                game.Quit();
            }
            EXPECT_EQ(Contents(target), R"({"not": "the game's"})");
            // Still a link or a FIFO, so the game has not replaced it with a file of its own.
            EXPECT_EQ(NotARegularFile(file), kind);
            drive::Driver again(options);
            again.Run("until scene Menu");
            // A new player's 300 and the 100 added above, saved although one file could not be
            // used.
            EXPECT_EQ(TheProfile().goldAmount, 400);
        }
    }
}

} // namespace
} // namespace scrimo
