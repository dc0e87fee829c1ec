#include "stress/stress.h"
#include "support/other_temporary_folder.h"

#include "core/save/cloud_profile.h"
#include "services/services.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <set>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

constexpr int killsPerRound = 5;
constexpr const char* witnessKey = "IntWitness";

/// What the doomed process tells the test, through memory that they share.
struct Progress {
    std::atomic<int> frames = 0;
    std::atomic<int> savedCount = 0;
};

/// Under a monkey's hands, it also raises a count in the profile and copies it into a preference in every frame. So
/// most moments fall into a save, and a save that is torn or lost shows.
[[noreturn]] void PlayUntilKilled(std::uint64_t seed, const std::string& folder, Progress& progress) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    StressedGame game(seed, folder);
    World& world = game.GetWorld();
    world.Schedule(Phase::Services, [&] {
        ++progress.frames;
        progress.savedCount = TheServices().preferences.GetInt(witnessKey);
    });
    game.Run("until scene Menu");
    world.Schedule(Phase::Animation, [] { TheServices().preferences.SetInt(witnessKey, ++TheProfile().countSetTeam); });
    for (;;) {
        game.Run("monkey 60");
    }
}

/// Returns the count that was certainly saved.
int PlayAndKill(const std::string& folder, int frames, Random& random) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress;
    const std::uint64_t seed = random.Bits();
    const pid_t game = fork();
    if (game < 0) {
        throw std::runtime_error("no process could be started");
    }
    if (game == 0) {
        PlayUntilKilled(seed, folder, progress);
    }

    int status = 0;
    bool hasEnded = false;
    do {
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 20'000)));
        hasEnded = waitpid(game, &status, WNOHANG) == game;
    } while (!hasEnded && progress.frames < frames);
    if (!hasEnded) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status)) << "the game ended by itself";

    const int savedCount = progress.savedCount;
    munmap(shared, sizeof(Progress));
    return savedCount;
}

TEST(KillStress, TheNextStartLoadsAWholeProfile) {
    PlayRounds(1, [](std::uint64_t seed) {
        const TemporaryFolder folder;
        std::string player;
        for (int turn = 0; turn < killsPerRound; ++turn) {
            // The first falls into the very first start, while the files are being made.
            Random random(seed * killsPerRound + turn);
            const int savedCount = PlayAndKill(folder.Path(), turn == 0 ? 0 : random.Int(0, 400), random);

            StressedGame game(seed, folder.Path());
            const int witness = TheServices().preferences.GetInt(witnessKey);
            EXPECT_GE(witness, savedCount);
            EXPECT_EQ(PerWorld<CloudProfile>().Load().value_or(UserGameModel{}).countSetTeam, witness);

            game.Run("until scene Menu\nwait 1\nexpect /errors == []\nexpect /cloud/gameDataUnreadable1 == null");
            EXPECT_GE(TheProfile().countSetTeam, witness);
            EXPECT_TRUE(player.empty() || player == TheProfile().userId);
            player = TheProfile().userId;
            TheServices().preferences.SetInt(witnessKey, TheProfile().countSetTeam);
            game.Quit();
        }
    });
}

TEST(Kills, AGameKilledInTheBackgroundFindsAllThatItHadThenInTheCopyOfItsData) {
    const TemporaryFolder folder;
    const auto playUntilKilled = [&] {
        StressedGame game(1, folder.Path());
        game.Run("until scene Menu");
        TheProfile().AddGold(477);
        game.Run("wait 0.1");
        game.GetWorld().SetPaused(true);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    // Damage that takes the whole file and its log, so that only its copy can tell.
    std::ofstream(folder.Path() / "scrimo.db", std::ios::binary) << std::string(8192, '\xee');
    std::filesystem::remove(folder.Path() / "scrimo.db-wal");

    StressedGame game(1, folder.Path());
    game.Run("until scene Menu");
    EXPECT_EQ(TheProfile().goldAmount, 777);
    EXPECT_THAT(
        game.GetWorld().log.Lines(LogLevel::Error),
        testing::ElementsAre(testing::AllOf(testing::HasSubstr("the copy of"), testing::EndsWith("took its place"))));
}

/// While it lasts, the saves of a game stay in the log of its saved data, as they do while a tool reads the file: the
/// log is put into the file only as far as it was when the tool began.
class LogKeptByAReader {
public:
    explicit LogKeptByAReader(const std::filesystem::path& folder) {
        EXPECT_EQ(sqlite3_open((folder / "scrimo.db").c_str(), &reader_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(reader_, "BEGIN; SELECT count(*) FROM cloud", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LogKeptByAReader() { sqlite3_close(reader_); }

private:
    sqlite3* reader_ = nullptr;
};

/// Changes a byte of the log's first page, which SQLite then leaves out with every commit after it, without a word.
void DropTheLogsLaterCommits(const std::filesystem::path& folder) {
    std::fstream(folder / "scrimo.db-wal", std::ios::in | std::ios::out | std::ios::binary).seekp(200).put('Z');
}

TEST(Kills, SavesThatADamagedLogLosesComeBackFromTheCopyTakenInTheBackground) {
    const TemporaryFolder folder;
    {
        StressedGame game(1, folder.Path());
        game.Run("until scene Menu");
        TheProfile().AddGold(477);
        game.Run("wait 0.1");
        game.Quit();
    }
    const auto playUntilKilled = [&] {
        const LogKeptByAReader reader(folder.Path());
        StressedGame game(1, folder.Path());
        game.Run("until scene Menu");
        game.GetWorld().wallClock.Move(60); // a later session
        TheProfile().AddGold(100);
        game.Run("wait 0.1");
        game.GetWorld().SetPaused(true);
        game.Run("wait 0.1");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    DropTheLogsLaterCommits(folder.Path());

    StressedGame game(1, folder.Path());
    game.Run("until scene Menu");
    EXPECT_EQ(TheProfile().goldAmount, 877);
    EXPECT_THAT(game.GetWorld().log.Lines(LogLevel::Error),
                testing::ElementsAre(testing::StartsWith("The saved profile lost its latest saves, so the one in the "
                                                         "copy of the saved data, saved ")));
}

/// Runs a statement of SQL on a file of saved data, and gives the first value of its answer.
std::string ChangeStoredData(const std::filesystem::path& file, const std::string& statement) {
    sqlite3* data = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &data), SQLITE_OK);
    std::string answer;
    const auto takeFirst = [](void* first, int, char** values, char**) {
        if (auto& text = *static_cast<std::string*>(first); text.empty() && values[0] != nullptr) {
            text = values[0];
        }
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(data, statement.c_str(), takeFirst, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(data);
    sqlite3_close(data);
    return answer;
}

TEST(Kills, SavesThatADamagedLogLosesComeBackWhereverTheClockWasBetweenTwoRuns) {
    // A player hurries chest timers with the clock a day ahead, and then puts it back; or sets it back in a later run.
    // A copy saved by an earlier version of the game, which could not tell whether its number was as saved, is still
    // to be newer by its time as well. {} stands for the time of the last save that the saved data keeps.
    constexpr double day = 86'400;
    constexpr const char* earlierVersion =
        "UPDATE cloud SET value = json_remove(value, '$.seal') WHERE key LIKE 'gameData.%'";
    struct Case {
        double firstRun, secondRun;
        std::string copyChange;
        int gold;
        std::string fileChange = "";
    };
    constexpr const char* oldestNumberedHigh =
        "UPDATE cloud SET value = json_set(value, '$.number', 99) WHERE key = (SELECT key FROM cloud WHERE key LIKE "
        "'gameData.%' ORDER BY json_extract(value, '$.number') LIMIT 1)";
    const Case cases[] = {
        {day, 0, "", 877},
        {0, -day, "", 877},
        {day, 0, earlierVersion, 777},
        {0, 60, earlierVersion, 877},
        {0, 60,
         std::string(earlierVersion) +
             "; UPDATE cloud SET value = json_set(value, '$.savedAt', {}) WHERE key LIKE 'gameData.%'",
         777},
        // Its own copy tells which save the copy's profile is, whatever another copy's number; and a number that
        // its seal gives away as changed hides no later save.
        {day, 0, oldestNumberedHigh, 877},
        {0, 0, "", 877, oldestNumberedHigh},
    };
    for (const auto& [firstRun, secondRun, copyChange, gold, fileChange] : cases) {
        SCOPED_TRACE(fmt::format("the clock moved by {} s in the first run and {} s in the second; {}; {}", firstRun,
                                 secondRun, copyChange, fileChange));
        const TemporaryFolder folder;
        {
            StressedGame game(1, folder.Path());
            game.Run(fmt::format("clock {}\nuntil scene Menu", firstRun));
            TheProfile().AddGold(477);
            game.Run("wait 0.1");
            game.Quit();
        }
        const std::string lastSavedAt =
            ChangeStoredData(folder.Path() / "scrimo.db",
                             "SELECT max(json_extract(value, '$.savedAt')) FROM cloud WHERE key LIKE 'gameData.%'");
        const auto playUntilKilled = [&] {
            const LogKeptByAReader reader(folder.Path());
            StressedGame game(1, folder.Path());
            game.Run(fmt::format("clock {}\nuntil scene Menu", secondRun));
            for (int save = 0; save < 4; ++save) {
                TheProfile().AddGold(25);
                game.Run("wait 0.1");
            }
            game.GetWorld().SetPaused(true);
            game.Run("wait 0.1");
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
        DropTheLogsLaterCommits(folder.Path());
        if (!copyChange.empty()) {
            ChangeStoredData(folder.Path() / "scrimo.db.copy", fmt::format(fmt::runtime(copyChange), lastSavedAt));
        }
        if (!fileChange.empty()) {
            ChangeStoredData(folder.Path() / "scrimo.db", fileChange);
        }
        std::ifstream copy(folder.Path() / "scrimo.db.copy", std::ios::binary);
        const std::string copyBeforeTheSave(std::istreambuf_iterator<char>(copy), {});

        // Until the profile is saved again, the copy keeps it, even when the game is killed rather than closed.
        for (const bool isSaved : {false, true}) {
            StressedGame game(1, folder.Path());
            game.Run("until scene Menu\nwait 1");
            EXPECT_EQ(TheProfile().goldAmount, gold);
            const auto lines = game.GetWorld().log.Lines(LogLevel::Error);
            if (gold == 777) {
                EXPECT_THAT(lines, testing::IsEmpty());
                break;
            }
            EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("The saved profile lost its latest saves")));
            if (isSaved) {
                TheProfile().AddGold(1);
                game.Run("wait 0.1");
                game.Quit();
            }
        }
        if (gold == 777) {
            continue;
        }
        std::ifstream copied(folder.Path() / "scrimo.db.copy", std::ios::binary);
        EXPECT_NE(std::string(std::istreambuf_iterator<char>(copied), {}), copyBeforeTheSave)
            << "the copy is taken again after the save";
        // As if the game had been killed after that save and before it took the copy of the saved data again.
        std::ofstream(folder.Path() / "scrimo.db.copy", std::ios::binary) << copyBeforeTheSave;

        StressedGame game(1, folder.Path());
        game.Run("until scene Menu");
        EXPECT_EQ(TheProfile().goldAmount, 878) << "the save after the one brought back is numbered above it";
        EXPECT_THAT(game.GetWorld().log.Lines(LogLevel::Error), testing::IsEmpty());
    }
}

TEST(Kills, ACopyOfTheSavedDataNumberedAsNewerThanItIsTakesNoSaveAway) {
    const TemporaryFolder folder;
    const auto play = [&](bool isKilled) {
        StressedGame game(1, folder.Path());
        game.Run("until scene Menu");
        game.GetWorld().wallClock.Move(60); // a later session, with more saves than the saved data keeps copies of
        for (int save = 0; save < 4; ++save) {
            TheProfile().AddGold(1);
            game.Run("wait 0.1");
        }
        if (isKilled) {
            std::raise(SIGKILL);
        }
        game.Quit();
    };
    play(false);
    EXPECT_EXIT(play(true), testing::KilledBySignal(SIGKILL), "");
    // The number of the newest copy that the copy of the saved data holds, changed.
    ChangeStoredData(folder.Path() / "scrimo.db.copy",
                     "UPDATE cloud SET value = json_set(value, '$.number', 99) WHERE key = (SELECT key FROM cloud "
                     "WHERE key LIKE 'gameData.%' ORDER BY json_extract(value, '$.number') DESC LIMIT 1)");

    StressedGame game(1, folder.Path());
    game.Run("until scene Menu");
    EXPECT_EQ(TheProfile().goldAmount, 308);
    EXPECT_THAT(game.GetWorld().log.Lines(LogLevel::Error), testing::IsEmpty());
}

/// The names of what is in the folder.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST(Kills, TheNextStartRemovesTheTemporaryFoldersOfKilledGamesAndNothingElse) {
    const TemporaryFolder temporary;
    const TemporaryFolder outside;
    std::ofstream(outside.Path() / "kept") << "kept";
    {
        const OtherTemporaryFolder moved(temporary.Path());
        const TemporaryFolder held;
        // Left there by other programs, or by other users, and so not the game's to remove.
        const fs::path others[] = {"scrimo-check-AbC123", "scrimo-Nobody", "scrimo-ABCDEF", "scrimo-Linked"};
        fs::create_directory(temporary.Path() / others[0]);
        fs::create_directory(temporary.Path() / others[1]);
        if (geteuid() == 0) {
            ASSERT_EQ(chown((temporary.Path() / others[1]).c_str(), 65534, 65534), 0);
        } else {
            fs::remove(temporary.Path() / others[1]); // an ordinary user cannot give it away
        }
        std::ofstream(temporary.Path() / others[2]) << "a file";
        fs::create_directory_symlink(outside.Path(), temporary.Path() / others[3]);
        const std::set<std::string> before = Names(temporary.Path());

        const auto playUntilKilled = [] {
            StressedGame game(1);
            game.Run("until scene Menu");
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
        std::vector<std::string> left;
        std::ranges::set_difference(Names(temporary.Path()), before, std::back_inserter(left));
        ASSERT_EQ(left.size(), 1u) << "the killed game's own folder, which holds its data";

        StressedGame game(1);
        game.Run("until scene Menu");
        EXPECT_FALSE(fs::exists(temporary.Path() / left[0]));
        std::vector<std::string> kept;
        std::ranges::set_intersection(Names(temporary.Path()), before, std::back_inserter(kept));
        EXPECT_THAT(kept, testing::ElementsAreArray(before));
        EXPECT_TRUE(fs::exists(outside.Path() / "kept"));
    }
}

} // namespace
} // namespace scrimo
