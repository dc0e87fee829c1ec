/*
 * Tests that saved data outlives kills, full or read-only disks, damaged files, refused
 * permissions and other processes that hold the file. A typical test saves gold in both tables
 * through a Store, does harm to the file, and opens another Store to see what the next start
 * finds, with the world's log telling what the player is told. Faults such as FullDisk or
 * LockedByAnotherProcess last as long as their scope, so the nesting of scopes and the lifetimes
 * of stores are part of each test. A write that failed is tried again after Store::retryFrames
 * calls of EndFrame, hence the many loops of that length. The last tests turn to the DataFolder,
 * which admits one game at a time.
 */
#include "services/storage/store.h"

#include <csignal>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/world.h"
#include "services/storage/data_folder.h"
#include "services/storage/preferences.h"
#include "services/storage/store_file.h"
#include "services/storage/temporary_folder.h"
#include "support/small_disk.h"

namespace scrimo {
namespace {

namespace fs = std::filesystem;

/// While one exists, no file of this process can be written.
class FullDisk {
public:
    // A write beyond the size limit also raises SIGXFSZ, which by default ends the process;
    // ignored, it leaves the write to fail with an error. The signal is therefore dealt with
    // before the limit is lowered.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit becomes zero. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit goes back first, so that no write can meet it once the signal has its old effect
    // again.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

/// Holds the file for writing from another process, as a tool that reads or copies it might, while it lasts.
class LockedByAnotherProcess {
public:
    // The locks that SQLite takes on a file belong to a process, so the holder has to be a child.
    // It reports through the pipe, and the constructor waits for that byte: when it returns, the
    // file is already held.
    explicit LockedByAnotherProcess(const fs::path& file) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        holder_ = fork();
        if (holder_ == 0) {
            sqlite3* database = nullptr;
            // In WAL mode BEGIN EXCLUSIVE alone would still let others read. The exclusive locking
            // mode, set before the first access, keeps them out as well.
            const bool isHeld = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
                                sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                                             nullptr, nullptr) == SQLITE_OK;
            const char answer = isHeld ? 'y' : 'n';
            static_cast<void>(write(ready[1], &answer, 1));
            // Keeps the connection open, and with it the locks, until the destructor kills the
            // child.
            pause();
            _exit(0);
        }
        close(ready[1]);
        char answer = 'n';
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        close(ready[0]);
        EXPECT_EQ(answer, 'y') << "the other process could not lock the file";
    }
    // A killed child cannot close its database, so the file stays as it is and the system releases
    // the locks. Waiting for the child makes sure that they are gone when the destructor returns.
    ~LockedByAnotherProcess() {
        kill(holder_, SIGKILL);
        waitpid(holder_, nullptr, 0);
    }

private:
    pid_t holder_ = -1;
};

class StoreTest : public testing::Test {
protected:
    // Quietens the printing alone: lines below Error are still kept in the log, where a test looks
    // for "Saving works again".
    StoreTest() { world.log.printFrom = LogLevel::Error; }

    // Puts one number in both tables within one frame. Since EndFrame is to write both or neither,
    // two different numbers read back later mean that a save was torn apart.
    void SaveGold(Store& store, int gold) {
        store.preferences.Set("gold", gold);
        store.cloud.Set("gold", gold);
        store.EndFrame();
    }

    /// Saves, as a game that has read what it holds, so that the copy is taken when the store closes.
    void SaveGoldWithCopy(int gold) {
        Store store(file);
        store.AllowCopy(true);
        SaveGold(store, gold);
    }

    /// What a game that started now would find, in both tables.
    std::pair<int, int> SavedGold() {
        // This is a real start, not a mere look: it may itself set a damaged file aside, bring the
        // copy back or make a new file. Tests that examine the folder must mind whether they do so
        // before or after this call.
        const Store store(file);
        return {store.preferences.Get("gold", 0), store.cloud.Get("gold", 0)};
    }

    // Gives 0 both where there is no readable copy and where the copy holds no gold, so tests save
    // amounts other than 0.
    int CopiedGold(const Store& store) const {
        const std::optional<StoredValues> copied = store.CopiedCloud();
        // Without a copy the iterator is a default one that belongs to no map; the test of copied
        // in the next line keeps it from being compared or followed.
        const auto gold = copied ? copied->find("gold") : StoredValues::const_iterator();
        return copied && gold != copied->end() ? std::get<int>(gold->second) : 0;
    }

    /// The names of the files that were set aside.
    std::set<std::string> SetAside() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            // The prefix also matches the logs set aside with their files, such as
            // "scrimo.db.damaged-3-wal", so a file with its log counts as two names.
            if (const std::string name = entry.path().filename().string(); name.starts_with("scrimo.db.damaged")) {
                names.insert(name);
            }
        }
        return names;
    }

    std::vector<std::string> Errors() const { return world.log.Lines(LogLevel::Error); }

    World world;
    TemporaryFolder folder;
    // Some tests point this at another folder or disk, and the helpers that save and load follow
    // it. SetAside does not: it looks in the temporary folder itself.
    fs::path file = folder.Path() / "scrimo.db";
};

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(StoreTest, KeepsEveryKindOfValueAcrossRuns) {
    // The length is given because the text has a zero byte in it: 24 characters that would end an
    // SQL string, the zero, and a byte that is no valid UTF-8, 26 in all.
    const std::string awkward("'); DROP TABLE cloud; --\0\xff", 26);
    {
        Store store(file);
        Preferences preferences(store.preferences);
        preferences.SetString(awkward, awkward);
        preferences.SetString("digits", "007");
        preferences.SetInt("count", -3);
        preferences.SetFloat("volume", 1);
        preferences.SetInt("gone", 1);
        store.EndFrame();
        // Removed after the frame that stored it, with no EndFrame to follow, so the closing store
        // has to write the removal.
        preferences.Remove("gone");
    }
    Store store(file);
    const Preferences preferences(store.preferences);
    // Kinds are kept and not guessed from the looks of a value: "007" stays a text, and a volume
    // set as the float 1 does not come back as an integer.
    EXPECT_EQ(preferences.All(), (StoredValues{{awkward, awkward}, {"digits", "007"}, {"count", -3}, {"volume", 1.f}}));
    // A number asked of a text gives the caller's fallback, even where the text consists of
    // digits.
    EXPECT_EQ(preferences.GetInt("digits", 9), 9);
}

// The 50 is set after the last EndFrame and in one table only, so it belongs to a frame that never
// ended. Both tables must come back with 100. EXPECT_EXIT plays the game in a child process, which
// leaves this one alive to read the file.
TEST_F(StoreTest, AKilledGameLeavesAWholeFrame) {
    const auto playUntilKilled = [&] {
        Store store(file);
        SaveGold(store, 100);
        store.preferences.Set("gold", 50);
        // No destructor runs after this signal, so the store gets no chance to write as it closes.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
}

TEST_F(StoreTest, AFailedWriteKeepsWhatWasStoredAndIsTriedAgain) {
    Store store(file);
    SaveGold(store, 100);
    EXPECT_EQ(store.Failure(), WriteFailure::None);
    {
        const FullDisk fullDisk;
        // Allowed while nothing can be written: the copy is taken after the first write that works.
        store.AllowCopy(true);
        SaveGold(store, 200);
        // Long enough for more than one further try, which shows that a failure that goes on is
        // logged once.
        for (int frame = 0; frame < 2 * Store::retryFrames; ++frame) {
            store.EndFrame();
        }
    }
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
    EXPECT_EQ(store.Failure(), WriteFailure::Other) << "a file too large for its limit is not a full disk";
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Saving failed"))) << "once, not at every try";
    // The loop above ended on a try, so the next one is due a full retryFrames later. One frame
    // fewer still leaves 100 in the file, and the single EndFrame after the checks brings the 200.
    for (int frame = 1; frame < Store::retryFrames; ++frame) {
        store.EndFrame();
    }
    EXPECT_EQ(SavedGold(), std::pair(100, 100)) << "tried again only after a while";
    EXPECT_FALSE(fs::exists(Store::CopyPath(file)));
    store.EndFrame();
    EXPECT_EQ(SavedGold(), std::pair(200, 200));
    EXPECT_EQ(store.Failure(), WriteFailure::None);
    EXPECT_EQ(CopiedGold(store), 200);
    SaveGold(store, 300);
    EXPECT_EQ(SavedGold(), std::pair(300, 300));
    EXPECT_EQ(CopiedGold(store), 200) << "not at every save";
    EXPECT_THAT(world.log.Lines(LogLevel::Info), testing::Contains("Saving works again").Times(1));
}

TEST_F(StoreTest, AFullDiskDoesNotKeepAGameFromStarting) {
    std::optional<Store> store(file);
    SaveGold(*store, 100);
    store.reset();
    {
        const FullDisk fullDisk;
        store.emplace(file);
        EXPECT_EQ(store->cloud.Get("gold", 0), 100);
        SaveGold(*store, 200);
    }
    // The save of 200 failed moments ago and its next try is not due yet; the closing store writes
    // it without waiting.
    store.reset();
    EXPECT_EQ(SavedGold(), std::pair(200, 200));
}

// Files set aside are named in turn: the 19 bytes of text become "scrimo.db.damaged", the first
// half file "-2" and the second "-3". None replaces an earlier one, and their sizes tell them
// apart.
TEST_F(StoreTest, DamagedFilesAreSetAsideAndNeverOverwrittenAndTheLastSoundOneTakesTheirPlace) {
    std::ofstream(file) << "this is no database";
    SaveGoldWithCopy(100);
    EXPECT_EQ(SavedGold(), std::pair(100, 100));

    const auto cutSize = fs::file_size(file) / 2;
    fs::resize_file(file, cutSize);
    EXPECT_EQ(SavedGold(), std::pair(100, 100)) << "from the copy";
    EXPECT_EQ(fs::file_size(folder.Path() / "scrimo.db.damaged"), 19u);
    EXPECT_EQ(fs::file_size(folder.Path() / "scrimo.db.damaged-2"), cutSize);

    // The start before has put the copy in the file's place, so the file is cut anew, this time
    // together with the copy. With neither readable, the game begins at 0.
    fs::resize_file(file, cutSize);
    fs::resize_file(Store::CopyPath(file), cutSize);
    EXPECT_EQ(SavedGold(), std::pair(0, 0)) << "with the copy damaged too";
    EXPECT_EQ(fs::file_size(folder.Path() / "scrimo.db.damaged-3"), cutSize);
}

TEST_F(StoreTest, AFolderOfAnyNameKeepsItsCopy) {
    // These characters have a meaning in a URI, a form in which SQLite can take file names. The
    // folder's name must reach it unaltered, or the copy would be written to or sought in another
    // place.
    file = folder.Path() / "a ?name#with %20 and &more=" / "scrimo.db";
    fs::create_directories(file.parent_path());
    SaveGoldWithCopy(100);
    fs::remove(file);
    EXPECT_EQ(SavedGold(), std::pair(100, 100)) << "from the copy";
}

TEST_F(StoreTest, OnlyTheNewestDamagedFilesAreKept) {
    // Names that the game never gives, which are neither taken for one of its own nor removed in place of one.
    for (const char* foreign :
         {"scrimo.db.damaged-1", "scrimo.db.damaged-05", "scrimo.db.damaged-", "scrimo.db.damaged-9999999999"}) {
        std::ofstream(folder.Path() / foreign) << "not the game's";
    }
    // The first file set aside has no number and the second has 2, so from then on the number is
    // that of the start. Of the six, those of starts 4, 5 and 6 remain.
    for (int start = 1; start <= 6; ++start) {
        std::ofstream(file) << "damaged at start " << start;
        Store{file};
    }
    EXPECT_THAT(SetAside(), testing::ElementsAre("scrimo.db.damaged-", "scrimo.db.damaged-05", "scrimo.db.damaged-1",
                                                 "scrimo.db.damaged-4", "scrimo.db.damaged-5", "scrimo.db.damaged-6",
                                                 "scrimo.db.damaged-9999999999"));
    EXPECT_EQ(Contents(folder.Path() / "scrimo.db.damaged-6"), "damaged at start 6");
    EXPECT_EQ(Contents(folder.Path() / "scrimo.db.damaged-4"), "damaged at start 4");
}

// Numbers go on from the highest taken: after 999999999 the four starts use 1000000000 to
// 1000000003, and the newest three stay. 2147483647 is the largest int, so nothing can follow it,
// and the files of starts 2 to 4 are found as 3 to 5.
TEST_F(StoreTest, EachFileSetAsideKeepsANameOfItsOwnHoweverHighTheNumbersTaken) {
    // The highest number taken, and the names of the newest three after four more starts.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"scrimo.db.damaged-999999999",
         {"scrimo.db.damaged-1000000001", "scrimo.db.damaged-1000000002", "scrimo.db.damaged-1000000003"}},
        // No higher number is left, so those that are kept take the lowest.
        {"scrimo.db.damaged-2147483647", {"scrimo.db.damaged-3", "scrimo.db.damaged-4", "scrimo.db.damaged-5"}}};
    for (const auto& [highest, newest] : cases) {
        SCOPED_TRACE(highest);
        for (const std::string& name : SetAside()) {
            fs::remove(folder.Path() / name);
        }
        std::ofstream(folder.Path() / highest) << "set aside before";
        // SetAside must equal the newest three names at the end, so this log has to go along with
        // the file it belongs to.
        std::ofstream(folder.Path() / (highest + std::string("-wal"))) << "its log";
        for (int start = 1; start <= 4; ++start) {
            world.log.Clear();
            std::ofstream(file) << "damaged at start " << start;
            Store{file};
            const std::string told = Errors().at(0);
            // Takes all that follows " as " for the path, so the message has to end with the name
            // of the file set aside. Reading that very path checks that the log tells the truth.
            const std::string aside = told.substr(told.find(" as ") + 4);
            EXPECT_EQ(Contents(aside), "damaged at start " + std::to_string(start)) << told;
        }
        EXPECT_EQ(SetAside(), newest);
        for (int start = 2; start <= 4; ++start) {
            // The set is sorted as text, which is also the order of the numbers here, as the three
            // names have equally many digits. Start 2 is thus the first of them.
            EXPECT_EQ(Contents(folder.Path() / *std::next(newest.begin(), start - 2)),
                      "damaged at start " + std::to_string(start));
        }
    }
}

TEST_F(StoreTest, ALogSetAsideIsNeverNumberedAsAnotherFilesOwn) {
    const fs::path restored = file.string() + ".restored";
    const auto aside = [&](const char* name) { return Contents(folder.Path() / name); };
    // A log without its file, which is set aside under the file's number with an empty file in its place.
    SaveGoldWithCopy(100);
    fs::remove(file);
    std::ofstream(file.string() + "-wal") << "log without its file";
    // The empty file takes up the name without a number, so the next damaged file becomes "-2".
    // Under the first name it would seem to own the log that was left there.
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
    EXPECT_EQ(aside("scrimo.db.damaged-wal"), "log without its file");
    EXPECT_EQ(aside("scrimo.db.damaged"), "");
    std::ofstream(file) << "damaged without a log";
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
    EXPECT_EQ(aside("scrimo.db.damaged-2"), "damaged without a log");
    EXPECT_FALSE(fs::exists(folder.Path() / "scrimo.db.damaged-2-wal"));

    // A game killed after it set aside a log, and before its file: the file follows it at the next start.
    fs::copy_file(Store::CopyPath(file), restored);
    std::ofstream(folder.Path() / "scrimo.db.damaged-3-wal") << "log of the file set aside last";
    // Together with the ".restored" file this is a restore cut short: the replacement is ready,
    // the log has moved to number 3 and the damaged file is still in place. The next start gives
    // that file number 3 too.
    std::ofstream(file) << "file set aside last";
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
    EXPECT_EQ(aside("scrimo.db.damaged-3"), "file set aside last");
    EXPECT_EQ(aside("scrimo.db.damaged-3-wal"), "log of the file set aside last");

    // And a log whose file has its own log is not that file's.
    fs::copy_file(Store::CopyPath(file), restored);
    // Leaves log 3 without its file once more. The new file brings its own log, so the pair takes
    // number 4 and log 3 stays untouched.
    fs::rename(folder.Path() / "scrimo.db.damaged-3", folder.Path() / "gone");
    std::ofstream(file) << "another file";
    std::ofstream(file.string() + "-wal") << "its own log";
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
    EXPECT_EQ(aside("scrimo.db.damaged-4"), "another file");
    EXPECT_EQ(aside("scrimo.db.damaged-4-wal"), "its own log");
    EXPECT_EQ(aside("scrimo.db.damaged-3-wal"), "log of the file set aside last");
}

TEST_F(StoreTest, AMissingOrEmptyFileComesBackFromItsCopy) {
    const std::pair<const char*, std::function<void()>> faults[] = {{"is missing", [&] { fs::remove(file); }},
                                                                    {"is empty", [&] { fs::resize_file(file, 0); }},
                                                                    {"is empty", [&] {
                                                                         fs::resize_file(file, 0);
                                                                         std::ofstream(folder.Path() / "scrimo.db-wal")
                                                                             << "what a killed game left";
                                                                     }}};
    for (const auto& [fault, makeFault] : faults) {
        SCOPED_TRACE(fault);
        SaveGoldWithCopy(100);
        // Done after the store has closed, so the fault meets a finished file and a copy that
        // holds the 100.
        makeFault();
        world.log.Clear();
        EXPECT_EQ(SavedGold(), std::pair(100, 100));
        EXPECT_THAT(Errors(), testing::ElementsAre(testing::MatchesRegex(std::string("The saved data ") + fault +
                                                                         "; the copy of .* UTC took its place")));
    }
    // With neither file nor copy there is nothing to tell a loss by: this is a first start, and it
    // must log no error.
    fs::remove(file);
    fs::remove(Store::CopyPath(file));
    world.log.Clear();
    EXPECT_EQ(SavedGold(), std::pair(0, 0)) << "a new player's";
    EXPECT_THAT(Errors(), testing::IsEmpty());
    // The start before made a new file, which has to go so that the unreadable copy is asked
    // again. The result is 0 as well, but now the player is told.
    fs::remove(file);
    std::ofstream(Store::CopyPath(file)) << "this is no database";
    EXPECT_EQ(SavedGold(), std::pair(0, 0)) << "a new player's, told";
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::MatchesRegex("The saved data is missing, and its copy cannot "
                                                                     "be read .*")));
}

/// The number, from 1, of the page where the table or index of that name begins.
int RootPage(const fs::path& file, const std::string& name) {
    // The page stays 0 if the file cannot be opened or has no such table. SQLite counts pages from
    // 1, so 0 cannot be mistaken for one.
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    int page = 0;
    if (sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        page = sqlite3_column_int(statement, 0);
    }
    // Both calls accept a null pointer, so they are right after any of the steps above has failed.
    // The handle is closed even where opening failed, since SQLite may give one then too.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return page;
}

// Fills one page after the other with noise, in the file and in its copy alike, and opens a store
// on each such pair. Neither is whole then, so what comes back has to be gathered row by row.
TEST_F(StoreTest, ADamagedFileBesideADamagedCopyGivesWhatCanStillBeReadOfBoth) {
    // Two hundred values of 100 bytes need several pages, so that the loss of one page differs
    // from the loss of the table.
    constexpr int rows = 200;
    StoredValues cloud;
    for (int row = 0; row < rows; ++row) {
        cloud.emplace(fmt::format("key {:03}", row), std::string(100, static_cast<char>('a' + row % 26)));
    }
    {
        Store store(file);
        store.AllowCopy(true);
        store.preferences.Set("volume", 3);
        for (const auto& [key, value] : cloud) {
            store.cloud.Set(key, value);
        }
        store.EndFrame();
    }
    // Read after the store has closed, when the rows are in the file itself rather than in its
    // log.
    const std::map<fs::path, std::string> sound = {{file, Contents(file)},
                                                   {Store::CopyPath(file), Contents(Store::CopyPath(file))}};
    const std::set<int> preferencesPages = {RootPage(file, "preferences"),
                                            RootPage(file, "sqlite_autoindex_preferences_1")};
    const int cloudRoot = RootPage(file, "cloud");
    ASSERT_GT(cloudRoot, 0);
    // Each row that comes back is as it was saved, and a damaged page costs at most the rows on it; but none can be
    // found without the page where the table begins.
    const auto expectReadable = [&](const StoredValues& values, int page) {
        for (const auto& [key, value] : values) {
            // The call of at() throws for a key that was never saved, so a made-up row fails the
            // test as a changed one does.
            EXPECT_EQ(cloud.at(key), value) << key;
        }
        // A row takes more than 100 bytes, so fewer than 40 fit on a page of 4096, and 160 of the
        // 200 must survive. Damage to a page of the preferences must cost the cloud nothing.
        const std::size_t least = preferencesPages.contains(page) ? rows : page == cloudRoot ? 0 : rows - 40;
        EXPECT_GE(values.size(), least);
    };
    constexpr std::size_t pageSize = 4096;
    // The fixed seed gives the same noise in each run, so a page that fails can be looked into
    // again.
    std::mt19937 noise(1);
    // Page 1 is left out, as it holds the header of the database and the schema that leads to the
    // tables.
    for (int page = 2; page <= static_cast<int>(sound.at(file).size() / pageSize); ++page) {
        SCOPED_TRACE(fmt::format("page {}", page));
        // Takes the bytes by value: the noise goes into a duplicate, and the sound contents stay
        // as they are for the next page.
        for (auto [at, bytes] : sound) {
            ASSERT_GE(bytes.size(), page * pageSize);
            std::generate_n(bytes.begin() + (page - 1) * static_cast<std::ptrdiff_t>(pageSize), pageSize,
                            [&] { return static_cast<char>(noise()); });
            std::ofstream(at, std::ios::binary) << bytes;
        }
        world.log.Clear();
        const Store store(file);
        // Whether the start noticed the damage is judged by a file set aside. Where it did not,
        // the rows still have to pass expectReadable below.
        const bool isFound = !SetAside().empty();
        if (isFound) {
            const bool isAnyRead = !store.cloud.Values().empty() || !store.preferences.Values().empty();
            EXPECT_THAT(Errors(), testing::ElementsAre(testing::EndsWith(
                                      isAnyRead ? "; what could still be read of it took its place" : ")")));
            // Asked in the usual way, a damaged copy counts as none; only the reading of what can
            // be read yields its rows.
            EXPECT_EQ(store.CopiedCloud(), std::nullopt);
        }
        expectReadable(store.cloud.Values(), page);
        expectReadable(store.CopiedCloud(Store::CopyReading::WhatCanBeRead).value_or(StoredValues()), page);
        // Emptied after each page, so that isFound in the next round speaks of that round's damage
        // alone.
        for (const std::string& aside : SetAside()) {
            fs::remove(folder.Path() / aside);
        }
    }
}

// The file holds 200 gold and its copy 100, so each amount tells where a table came from. With the
// preferences' table lost, they come back as 100 from the copy while the cloud keeps its 200;
// damage to an index costs no value, as the table can be read without it.
TEST_F(StoreTest, ADamagedFileGivesWhatCanStillBeReadOfItWhateverItsCopyHolds) {
    {
        Store store(file);
        store.AllowCopy(true);
        store.preferences.Set("volume", 3);
        SaveGold(store, 100);
    }
    {
        Store later(file); // a later session, which did not take the copy
        SaveGold(later, 200);
    }
    const std::string sound = Contents(file);
    // The page damaged, and the gold that comes back to each table: where only the preferences are lost, they come
    // back from the copy.
    const std::tuple<const char*, int, int> damages[] = {{"preferences", 100, 200},
                                                         {"sqlite_autoindex_preferences_1", 200, 200},
                                                         {"sqlite_autoindex_cloud_1", 200, 200}};
    for (const auto& [table, preferencesGold, cloudGold] : damages) {
        SCOPED_TRACE(table);
        const int page = RootPage(file, table);
        // Page 0 would mean that the table was not found, and page 1 holds the schema, whose loss
        // would be another case.
        ASSERT_GT(page, 1);
        std::string bytes = sound;
        // Page n begins at byte (n - 1) * 4096, so page 3 covers the bytes 8192 to 12287.
        std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\x5a');
        std::ofstream(file, std::ios::binary) << bytes;
        world.log.Clear();
        const Store store(file);
        EXPECT_EQ(store.preferences.Get("gold", 0), preferencesGold);
        EXPECT_EQ(store.preferences.Get("volume", 0), 3);
        EXPECT_EQ(store.cloud.Get("gold", 0), cloudGold);
        EXPECT_TRUE(store.IsSalvaged());
        EXPECT_EQ(CopiedGold(store), 100) << "the copy is left as it was";
        EXPECT_THAT(Errors(),
                    testing::ElementsAre(testing::EndsWith("; what could still be read of it took its place")));
        EXPECT_EQ(SetAside().size(), 1u);
        for (const std::string& aside : SetAside()) {
            fs::remove(folder.Path() / aside);
        }
    }
    std::ofstream(file) << "no database";
    EXPECT_EQ(SavedGold(), std::pair(100, 100)) << "from the copy, where nothing can be read";
    // This is a further start, on the file that the call above brought back whole, so nothing had
    // to be salvaged.
    EXPECT_FALSE(Store(file).IsSalvaged());
}

// Follows the copy through each switch: none without permission, not even at closing; 100 at the
// first frame after it is given, though nothing new was saved; still 100 after the next save; 200
// at the pause; and still 200 at a pause after permission is withdrawn.
TEST_F(StoreTest, TheCopyIsTakenOnlyOnceAllowedAndThenAlsoAtAPause) {
    {
        Store store(file);
        SaveGold(store, 100);
        EXPECT_EQ(CopiedGold(store), 0);
    }
    EXPECT_FALSE(fs::exists(Store::CopyPath(file))) << "nobody allowed it";

    Store store(file);
    store.AllowCopy(true);
    store.EndFrame();
    EXPECT_EQ(CopiedGold(store), 100);
    SaveGold(store, 200);
    EXPECT_EQ(CopiedGold(store), 100) << "not at every save";
    store.Pause();
    EXPECT_EQ(CopiedGold(store), 200);
    store.AllowCopy(false);
    SaveGold(store, 300);
    store.Pause();
    EXPECT_EQ(CopiedGold(store), 200);
}

/// Runs SQL on the file from a connection of its own, as another program would.
void RunOn(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The message belongs to the connection, so it has to be read before the connection is closed.
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(StoreTest, TheCopyIsKeptAsItWasWhenTheFileCannotBeCopiedWhole) {
    Store store(file);
    store.AllowCopy(true);
    SaveGold(store, 100);
    store.Pause();
    EXPECT_EQ(CopiedGold(store), 100);
    SaveGold(store, 200);
    {
        const FullDisk fullDisk;
        store.Pause();
    }
    EXPECT_EQ(CopiedGold(store), 100) << "where there is no room for a new one";
    // A new copy grows under this other name and replaces the old one when it is complete. A try
    // that failed must not leave its beginnings behind.
    EXPECT_FALSE(fs::exists(Store::CopyPath(file).string() + "-next"));
    SaveGold(store, 300);
    store.Pause();
    // Damaged while the game runs: the table of the cloud points past the end of the file.
    RunOn(file, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = 999 WHERE name = 'cloud'; "
                "PRAGMA schema_version = 1000");
    // The changed schema version makes the store's own connection read the schema again, and so
    // come upon the root page that does not exist when it next takes a copy.
    world.log.Clear();
    store.Pause();
    EXPECT_EQ(CopiedGold(store), 300) << "taken at the save before";
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("its copy is kept as it was")));
}

TEST(StoreFileTest, AUsedUpQuotaIsNoRoomAsAFullDiskIsAndOtherFaultsAreNot) {
    // So that the notice says what the player can do about it: make room.
    for (const auto& [cause, isNoRoom] : {std::pair{ENOSPC, true}, {EDQUOT, true}, {EIO, false}, {EROFS, false}}) {
        EXPECT_EQ(IsNoRoom(cause), isNoRoom) << std::strerror(cause);
    }
}

/// While one exists, every write that SQLite makes fails for this cause, as a disk that refuses it would.
class FailingWrites {
public:
    explicit FailingWrites(int cause) {
        // The replacement is a plain function that receives no object, so the cause is shared by
        // the whole class. Two objects at once would overwrite each other's.
        cause_ = cause;
        for (const char* call : writeCalls) {
            // SQLite's file layer lets its system calls be exchanged by name. The present one is
            // noted first, in the order of writeCalls, so that the destructor can put each back
            // under its own name.
            saved_.emplace_back(system_->xGetSystemCall(system_, call));
            system_->xSetSystemCall(system_, call, reinterpret_cast<sqlite3_syscall_ptr>(&Fail));
        }
    }
    ~FailingWrites() {
        for (std::size_t call = 0; call < std::size(writeCalls); ++call) {
            system_->xSetSystemCall(system_, writeCalls[call], saved_[call]);
        }
    }

private:
    static constexpr const char* writeCalls[] = {"write", "pwrite", "pwrite64"};

    // Behaves as a refused system call does: the result is -1 and errno names the reason, which
    // SQLite then reads.
    static ssize_t Fail(int, const void*, size_t, off_t) {
        errno = cause_;
        return -1;
    }

    static inline int cause_ = 0;
    sqlite3_vfs* system_ = sqlite3_vfs_find(nullptr);
    std::vector<sqlite3_syscall_ptr> saved_;
};

TEST_F(StoreTest, AWriteRefusedForWantOfRoomIsAFullDiskHoweverSQLiteReportsIt) {
    // SQLite reports ENOSPC as a full disk, and every other cause as an I/O error.
    for (const auto& [cause, failure] : {std::pair{ENOSPC, WriteFailure::DiskFull},
                                         {EDQUOT, WriteFailure::DiskFull}, {EIO, WriteFailure::Other}}) {
        SCOPED_TRACE(std::strerror(cause));
        Store store(file);
        SaveGold(store, 100);
        {
            const FailingWrites refused(cause);
            // The number of the error doubles as the gold, so each round saves an amount of its
            // own; ENOSPC is 28 on Linux, and 28 is then expected in both tables.
            SaveGold(store, cause);
        }
        EXPECT_EQ(store.Failure(), failure);
        // The writes work again from here, and this many frames bring the next try.
        for (int frame = 0; frame < Store::retryFrames; ++frame) {
            store.EndFrame();
        }
        EXPECT_EQ(store.Failure(), WriteFailure::None);
        EXPECT_EQ(SavedGold(), std::pair(cause, cause));
    }
}

// A locked file cannot be judged, so the start has to give up rather than take it for damaged. The
// empty file is the harder case: unlocked, it would be replaced from its copy at once, as the last
// line shows.
TEST_F(StoreTest, AFileThatAnotherProcessHoldsIsNeitherSetAsideNorReplaced) {
    SaveGoldWithCopy(100);
    for (const bool isEmpty : {false, true}) {
        SCOPED_TRACE(isEmpty ? "empty" : "sound");
        if (isEmpty) {
            fs::resize_file(file, 0);
        }
        // Read while nobody holds the file and compared again after the lock has gone, so that
        // only the refused start lies between.
        const std::string before = Contents(file);
        {
            const LockedByAnotherProcess lock(file);
            EXPECT_THAT([&] { Store store(file); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("database is locked")));
        }
        EXPECT_EQ(Contents(file), before);
        EXPECT_THAT(SetAside(), testing::IsEmpty());
    }
    EXPECT_EQ(SavedGold(), std::pair(100, 100)) << "from the copy, now that the file is free";
}

// The start reads what it can, keeps 200 gold in memory and leaves the disk as it is: the damaged
// file is not set aside before its replacement can be written. Both happen at the first try after
// the disk has room.
TEST_F(StoreTest, WhatCannotBeWrittenAtTheStartGivesUpNothingAndIsWrittenLater) {
    // A damaged file that cannot be replaced yet, and a new player's file that cannot be made yet.
    for (const bool isDamaged : {true, false}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "new");
        // The round with the damaged file leaves a copy behind, which would turn the new player of
        // the next round into one with saved data.
        fs::remove(Store::CopyPath(file));
        if (isDamaged) {
            SaveGoldWithCopy(100);
            std::ofstream(file) << "this is no database";
        } else {
            fs::remove(file);
        }
        std::optional<Store> store;
        {
            const FullDisk fullDisk;
            store.emplace(file);
            // The 100 is read from the copy although it cannot be put in the file's place; a new
            // player has nothing to read and begins at 0.
            EXPECT_EQ(store->cloud.Get("gold", 0), isDamaged ? 100 : 0);
            EXPECT_NE(store->Failure(), WriteFailure::None);
            SaveGold(*store, 200);
        }
        if (isDamaged) {
            EXPECT_EQ(Contents(file), "this is no database");
            EXPECT_THAT(SetAside(), testing::IsEmpty());
        }
        for (int frame = 0; frame < Store::retryFrames; ++frame) {
            store->EndFrame();
        }
        EXPECT_EQ(store->Failure(), WriteFailure::None);
        EXPECT_EQ(SavedGold(), std::pair(200, 200));
        store.reset();
        if (isDamaged) {
            EXPECT_EQ(Contents(folder.Path() / "scrimo.db.damaged"), "this is no database");
        }
        // Read again with the store closed, so the 200 comes from the file as it was left and not
        // beside an open game.
        EXPECT_EQ(SavedGold(), std::pair(200, 200));
        fs::remove(folder.Path() / "scrimo.db.damaged");
    }
}

/// On a small disk of its own; skipped where none can be mounted.
class SmallDiskStoreTest : public StoreTest {
protected:
    // Skipping in SetUp keeps the body of the test from running at all.
    void SetUp() override {
        if (!disk.Failure().empty()) {
            GTEST_SKIP() << disk.SkipReason();
        }
    }

    // A member of the derived class is destroyed before those of the base, so the disk is given up
    // before the temporary folder that it is mounted in.
    const SmallDisk disk{folder.Path() / "disk"};
};

/// Leaves the gold in the file's log, as a game that was killed right after it saved would, with or without the index
/// of the log; in both tables, or in one of them.
void LeaveInLog(const fs::path& file, int gold, bool withIndex, bool isInCloud = true, bool isInPreferences = true) {
    // Closing the last connection folds the log into the file and deletes it. The three files are
    // therefore copied away while the connection is open, and put back after it has closed.
    const TemporaryFolder kept;
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Automatic checkpoints are turned off so that the update stays in the log. The flags become
    // the words true or false in the SQL, and a false one matches no row. Being updates, they
    // change nothing unless gold was saved before.
    const std::string sql =
        fmt::format("PRAGMA wal_autocheckpoint = 0; UPDATE cloud SET value = {0} WHERE key = 'gold' AND {1}; "
                    "UPDATE preferences SET value = {0} WHERE key = 'gold' AND {2}",
                    gold, isInCloud, isInPreferences);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::copy_file(file.string() + suffix, kept.Path() / ("db" + std::string(suffix)));
    }
    sqlite3_close(database);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // Without the index nothing is put back in its place: the one that SQLite made went when
        // the connection closed.
        if (withIndex || suffix != std::string_view("-shm")) {
            fs::copy_file(kept.Path() / ("db" + std::string(suffix)), file.string() + suffix,
                          fs::copy_options::overwrite_existing);
        }
    }
}

// Prepares the disk for each start, makes it read-only and then opens the store. The store must
// begin with the gold that can be found, report the failure and keep the 200 saved later in
// memory, until the disk can be written or the game ends.
TEST_F(SmallDiskStoreTest, OnADiskThatCannotBeWrittenTheStoreGoesOnFromWhatItReadAndWritesOnceItCan) {
    file = disk.Path() / "scrimo.db";
    // How the disk is found, and the gold that the game should start with.
    const std::pair<const char*, std::function<int()>> starts[] = {{"sound",
                                                                    [&] {
                                                                        SaveGoldWithCopy(100);
                                                                        return 100;
                                                                    }},
                                                                   {"sound, with the log of a killed game",
                                                                    [&] {
                                                                        SaveGoldWithCopy(100);
                                                                        LeaveInLog(file, 150, true);
                                                                        return 150;
                                                                    }},
                                                                   {"sound, with a log but not its index",
                                                                    [&] {
                                                                        SaveGoldWithCopy(100);
                                                                        LeaveInLog(file, 150, false);
                                                                        return 150;
                                                                    }},
                                                                   {"damaged, with its copy",
                                                                    [&] {
                                                                        SaveGoldWithCopy(100);
                                                                        std::ofstream(file) << "no database";
                                                                        return 100;
                                                                    }},
                                                                   {"empty, with its copy",
                                                                    [&] {
                                                                        SaveGoldWithCopy(100);
                                                                        fs::resize_file(file, 0);
                                                                        return 100;
                                                                    }},
                                                                   {"missing, with its copy",
                                                                    [&] {
                                                                        SaveGoldWithCopy(100);
                                                                        fs::remove(file);
                                                                        return 100;
                                                                    }},
                                                                   {"replaced when the game was killed",
                                                                    [&] {
                                                                        SaveGoldWithCopy(100);
                                                                        fs::copy_file(Store::CopyPath(file),
                                                                                      file.string() + ".restored");
                                                                        std::ofstream(file) << "no database";
                                                                        return 100;
                                                                    }},
                                                                   {"a new player's", [] { return 0; }}};
    for (const auto& [start, make] : starts) {
        SCOPED_TRACE(start);
        std::map<std::string, std::string> before;
        int gold = 0;
        // Once with the disk read-only to the end, and once with it made writable again during the game.
        for (const bool isWritableAgain : {false, true}) {
            // The round before may have left the disk read-only, and it has to be written to be
            // emptied and prepared.
            disk.SetReadOnly(false);
            for (const fs::directory_entry& entry : fs::directory_iterator(disk.Path())) {
                fs::remove(entry.path());
            }
            gold = make();
            before.clear();
            // Notes the name and contents of each file, so that the comparison after the game
            // finds a stray new file as well as a changed one.
            for (const fs::directory_entry& entry : fs::directory_iterator(disk.Path())) {
                before.emplace(entry.path().filename(), Contents(entry.path()));
            }
            disk.SetReadOnly(true);
            std::optional<Store> store(file);
            store->AllowCopy(true);
            EXPECT_EQ(store->cloud.Get("gold", 0), gold);
            EXPECT_EQ(store->preferences.Get("gold", 0), gold);
            // A disk that is read-only counts as another failure than a full one, since making
            // room would not help.
            EXPECT_EQ(store->Failure(), WriteFailure::Other);
            SaveGold(*store, 200);
            for (int frame = 0; frame < Store::retryFrames; ++frame) {
                store->EndFrame();
            }
            EXPECT_EQ(store->Failure(), WriteFailure::Other);
            if (isWritableAgain) {
                disk.SetReadOnly(false);
                for (int frame = 0; frame < Store::retryFrames; ++frame) {
                    store->EndFrame();
                }
                EXPECT_EQ(store->Failure(), WriteFailure::None);
                EXPECT_EQ(CopiedGold(*store), 200) << "the copy is taken after the first write that works";
                store.reset();
                EXPECT_EQ(SavedGold(), std::pair(200, 200));
            } else {
                store.reset();
                std::map<std::string, std::string> after;
                for (const fs::directory_entry& entry : fs::directory_iterator(disk.Path())) {
                    after.emplace(entry.path().filename(), Contents(entry.path()));
                }
                EXPECT_EQ(after, before);
                disk.SetReadOnly(false);
                // The 200 was never written anywhere, so the next start finds the old amount, and
                // finds it in a state that can still be restored.
                EXPECT_EQ(SavedGold(), std::pair(gold, gold)) << "at the next start";
            }
        }
    }
}

// Fills the disk with the log itself: while another connection reads, the log cannot be started
// anew, so each save makes it longer. Once the reader is gone, the next try has to put the log
// into the file first, which frees the room that the save needs.
TEST_F(SmallDiskStoreTest, ASaveThatFindsNoRoomIsTriedAgainOnceTheLogIsInTheFile) {
    file = disk.Path() / "scrimo.db";
    Store store(file);
    int saves = 0;
    const auto saveLarge = [&] {
        // The letter changes with each save, so the value really differs and its pages are written
        // again. The count goes up before SaveGold uses it: the first save is a row of "b" with
        // 101 gold.
        store.cloud.Set("large", std::string(100'000, static_cast<char>('a' + ++saves % 26)));
        SaveGold(store, 100 + saves);
    };
    // So that the file has room for what the log will hold.
    saveLarge();
    saveLarge();
    {
        // A tool that reads the file keeps the log from being put into it, so the log grows until the disk is full.
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
        // The SELECT inside an open transaction is what begins the reading; BEGIN alone would hold
        // nothing.
        ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM cloud", nullptr, nullptr, nullptr), SQLITE_OK);
        // The bound of 1000 ends the loop should the disk never fill.
        while (store.Failure() == WriteFailure::None && saves < 1000) {
            saveLarge();
        }
        sqlite3_close(reader);
    }
    ASSERT_EQ(store.Failure(), WriteFailure::DiskFull);
    // Shows that the log grew over many saves, and that the disk was not full from the outset.
    EXPECT_GT(saves, 10);
    for (int frame = 0; frame < Store::retryFrames; ++frame) {
        store.EndFrame();
    }
    EXPECT_EQ(store.Failure(), WriteFailure::None) << "the log still takes the room";
    EXPECT_EQ(SavedGold(), std::pair(100 + saves, 100 + saves));
}

/// Runs the function on a thread that keeps to the permissions of files, as a user's does, even when run as root.
void AsAUser(const std::function<void()>& function) {
    // On Linux capabilities belong to a thread, and the bare system call changes those of the
    // caller alone. A thread of its own loses them for good when it ends, and the rest of the
    // program keeps its rights.
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct capabilities[2]{};
        ASSERT_EQ(syscall(SYS_capget, &header, capabilities), 0);
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            // The rights are spread over two words of 32 bits: the quotient picks the word and the
            // remainder the bit. CAP_FOWNER, number 3, is bit 3 of the first word.
            capabilities[capability / 32].effective &= ~(1u << (capability % 32));
        }
        // Only this thread's.
        ASSERT_EQ(syscall(SYS_capset, &header, capabilities), 0);
        function();
    }).join();
}

// The store reads 100, cannot write its 200, and keeps trying. Once the permissions are back it
// writes them, after setting aside a file damaged in the meantime, but leaves alone a file that
// another process still holds.
TEST_F(StoreTest, AFolderOrFileThatMayNotBeWrittenIsReadAndWrittenOnceItMayBe) {
    enum class Meanwhile { Nothing, Damaged, HeldByAnotherProcess };
    // What may not be written, and what happens to the file while the game only reads it.
    const std::tuple<const char*, fs::path, Meanwhile> cases[] = {
        {"folder", folder.Path(), Meanwhile::Nothing},
        {"file", file, Meanwhile::Nothing},
        {"folder, and the file damaged", folder.Path(), Meanwhile::Damaged},
        {"folder, and the file held by another process", folder.Path(), Meanwhile::HeldByAnotherProcess}};
    for (const auto& [name, refused, meanwhile] : cases) {
        SCOPED_TRACE(name);
        SaveGoldWithCopy(100);
        // The other process takes its hold while it may still make the files that holding needs, as a user's may.
        std::optional<LockedByAnotherProcess> lock;
        if (meanwhile == Meanwhile::HeldByAnotherProcess) {
            lock.emplace(file);
        }
        // Noted before the write permissions are taken away, so that exactly these can be given
        // back.
        const fs::perms permissions = fs::status(refused).permissions();
        fs::permissions(refused, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const auto retry = [](Store& store) {
            for (int frame = 0; frame < Store::retryFrames; ++frame) {
                store.EndFrame();
            }
        };
        AsAUser([&, refused = refused, meanwhile = meanwhile] {
            std::optional<Store> store(file);
            // Even where another process holds the file, the start reads the 100 rather than
            // giving up.
            EXPECT_EQ(store->cloud.Get("gold", 0), 100);
            EXPECT_EQ(store->Failure(), WriteFailure::Other);
            SaveGold(*store, 200);
            retry(*store);
            EXPECT_EQ(store->Failure(), WriteFailure::Other);
            if (meanwhile == Meanwhile::Damaged) {
                // Possible although the folder refuses writing: changing a file that exists needs
                // the file's own permission and not the folder's.
                std::ofstream(file) << "no database";
            }
            fs::permissions(refused, permissions);
            if (lock) {
                // The folder may be written again, so the lock alone stands in the way. The store
                // must neither write nor set the file aside.
                retry(*store);
                EXPECT_EQ(store->Failure(), WriteFailure::Other) << "while the other process holds it";
                EXPECT_THAT(SetAside(), testing::IsEmpty());
                lock.reset();
            }
            retry(*store);
            EXPECT_EQ(store->Failure(), WriteFailure::None);
        });
        EXPECT_EQ(SavedGold(), std::pair(200, 200));
        // A damaged file is kept under another name while the game's 200 takes its place; in the
        // other cases the file was sound and was simply written.
        EXPECT_EQ(SetAside().size(), meanwhile == Meanwhile::Damaged ? 1u : 0u);
        for (const std::string& aside : SetAside()) {
            fs::remove(folder.Path() / aside);
        }
    }
}

/// The gold that a file holds as it stands, in either table, whichever holds more.
int GoldIn(const fs::path& file) {
    // Opens the file directly instead of through a Store, so looking at it restores nothing and
    // sets nothing aside. The larger amount is taken because the log may have changed just one of
    // the tables.
    StoreFile stored(file, StoreFile::Access::ReadOnly);
    return std::max(std::get<int>(stored.Read("preferences").at("gold")),
                    std::get<int>(stored.Read("cloud").at("gold")));
}

TEST_F(StoreTest, AFileThatMayOnlyBeReadIsReadWithItsLogOrElseTheSavesOfTheLogAreKept) {
    enum class Index { Readable, Missing, Unreadable };
    // The member read is the gold that the start should find in a table that the log changed: 150
    // if the log was read or folded in, 100 if it was not. A table that the log left alone holds
    // 100 in either case.
    struct Case {
        const char* name;
        Index index;
        bool isLogInFile;
        int read;
        bool isInCloud = true, isInPreferences = true;
    };
    // Where the index of the log cannot be read and there is no room to copy the file and its log, the file is read
    // without its log; saves that the log holds beyond it are set aside once the folder may be written.
    const Case cases[] = {{"with the index of the log", Index::Readable, false, 150},
                          {"without the index of the log", Index::Missing, false, 100},
                          {"with an index of the log that may not be read", Index::Unreadable, false, 100},
                          {"without the index of a log that the file holds already", Index::Missing, true, 150},
                          {"without the index of a log of preferences alone", Index::Missing, false, 100, false},
                          {"without the index of a log of the cloud alone", Index::Missing, false, 100, true, false}};
    const fs::path index = file.string() + "-shm";
    for (const auto& [name, indexFound, isLogInFile, read, isInCloud, isInPreferences] : cases) {
        SCOPED_TRACE(name);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            fs::remove(entry.path());
        }
        SaveGoldWithCopy(100);
        const int inLog = 150;
        const bool withIndex = indexFound == Index::Readable;
        LeaveInLog(file, inLog, indexFound != Index::Missing, isInCloud, isInPreferences);
        if (indexFound == Index::Unreadable) {
            fs::permissions(index, fs::perms::none);
        }
        if (isLogInFile) {
            // As a game killed after it folded its log into the file, and before it started the log anew, leaves it.
            const TemporaryFolder folded;
            for (const char* suffix : {"", "-wal"}) {
                fs::copy_file(file.string() + suffix, folded.Path() / ("db" + std::string(suffix)));
            }
            // The temporary object closes at the end of the line, and as the last connection it
            // folds the log into the duplicate. Only the folded file is copied back, so the old
            // log still lies beside it.
            StoreFile(folded.Path() / "db").Read("cloud");
            fs::copy_file(folded.Path() / "db", file, fs::copy_options::overwrite_existing);
        }
        const fs::perms permissions = fs::status(folder.Path()).permissions();
        fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // If the start found 100, the 150 exists in the log alone and must not be lost when the
        // game writes. If it found 150, the log holds nothing more and needs no keeping.
        const bool isLogKept = read != inLog;
        AsAUser([&] {
            world.MakeCurrent();
            world.log.Clear();
            std::optional<Store> store;
            {
                // Together with the read-only folder this leaves the start no place to which it
                // could copy the file and its log to read them there.
                const FullDisk fullDisk;
                EXPECT_NO_THROW(store.emplace(file));
            }
            ASSERT_TRUE(store);
            EXPECT_EQ(store->cloud.Get("gold", 0), isInCloud ? read : 100);
            EXPECT_EQ(store->preferences.Get("gold", 0), isInPreferences ? read : 100);
            EXPECT_EQ(store->Failure(), WriteFailure::Other);
            const std::vector<std::string> errors = Errors();
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], testing::HasSubstr("the game goes on from what it read"));
            // The message mentions the unread log exactly where its index could not be used, even
            // if the file turns out to hold the log's saves already.
            EXPECT_EQ(errors[0].find("without what its log holds") == std::string::npos, withIndex);
            fs::permissions(folder.Path(), permissions);
            // The index has to be readable again before the next try, which then sees what the log
            // holds.
            if (indexFound == Index::Unreadable) {
                fs::permissions(index, fs::perms::owner_read | fs::perms::owner_write);
            }
            world.log.Clear();
            for (int frame = 0; frame < Store::retryFrames; ++frame) {
                store->EndFrame();
            }
            EXPECT_EQ(store->Failure(), WriteFailure::None) << "once it may be written, with nothing new to write";
            if (isLogKept) {
                EXPECT_THAT(Errors(), testing::ElementsAre(testing::MatchesRegex(
                                          "The saved data held saves in its log that the game could not read when it "
                                          "started; they were set aside as .*scrimo.db.damaged, and what was played "
                                          "since took their place")));
            } else {
                EXPECT_THAT(Errors(), testing::IsEmpty());
            }
            SaveGold(*store, 200);
        });
        // Given back here as well, because a failed ASSERT leaves the function above before it
        // gets to do so.
        fs::permissions(folder.Path(), permissions);
        EXPECT_EQ(SavedGold(), std::pair(200, 200));
        EXPECT_EQ(SetAside().empty(), !isLogKept);
        if (isLogKept) {
            EXPECT_EQ(GoldIn(folder.Path() / "scrimo.db.damaged"), inLog) << "whole, with what its log held";
        }
    }
}

TEST_F(StoreTest, AStartThatMayNotWriteTheFolderGoesOnFromWhatItFinds) {
    const fs::path restored = file.string() + ".restored";
    // How the folder is found, how it refuses to be written, and the gold that the game should start with.
    const std::tuple<const char*, bool, int> starts[] = {{"replaced when the game was killed", false, 100},
                                                         {"empty, without its copy", false, 0},
                                                         {"replaced when the game was killed", true, 100}};
    for (const auto& [start, isSticky, gold] : starts) {
        SCOPED_TRACE(fmt::format("{}, {}", start, isSticky ? "sticky and another user's" : "read only"));
        // The first two cases have run by now and their results stand; the last one alone needs
        // root.
        if (isSticky && geteuid() != 0) {
            GTEST_SKIP() << "only root may give files to another user, as the last case needs";
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            fs::remove(entry.path());
        }
        SaveGoldWithCopy(100);
        // The expected gold tells the cases apart: 0 is the empty file without a copy, and 100 a
        // restore cut short, with the replacement ready beside a damaged file.
        if (gold == 0) {
            fs::resize_file(file, 0);
            fs::remove(Store::CopyPath(file));
        } else {
            fs::copy_file(Store::CopyPath(file), restored);
            std::ofstream(file) << "no database";
        }
        const std::string before = Contents(file);
        const fs::perms permissions = fs::status(folder.Path()).permissions();
        if (isSticky) {
            // Files of another user in a folder that anyone may write, but where only the owner renames a file.
            for (const fs::path& owned : {folder.Path(), file, restored}) {
                ASSERT_EQ(chown(owned.c_str(), 65534, 65534), 0);
            }
            // In a sticky folder anyone may make files, but only the owner of a file or of the
            // folder may rename or remove them. So the folder looks writable while the damaged
            // file cannot be moved away. CAP_FOWNER would override this, which is why AsAUser
            // drops it.
            fs::permissions(folder.Path(), fs::perms::all | fs::perms::sticky_bit);
        } else {
            fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        }
        AsAUser([&, gold = gold] {
            std::optional<Store> store;
            EXPECT_NO_THROW(store.emplace(file));
            // The -1 makes a start that threw show up as a failed comparison, without following an
            // empty optional.
            EXPECT_EQ(store ? store->cloud.Get("gold", 0) : -1, gold);
            EXPECT_NE(store ? store->Failure() : WriteFailure::None, WriteFailure::None);
        });
        fs::permissions(folder.Path(), permissions);
        // Gives the folder back to the user of the test; where it never changed hands this alters
        // nothing.
        EXPECT_EQ(chown(folder.Path().c_str(), getuid(), getgid()), 0);
        EXPECT_EQ(Contents(file), before);
        EXPECT_THAT(SetAside(), testing::IsEmpty());
    }
}

TEST_F(StoreTest, AFileThatIsWholeOnlyWithItsLogIsNeverTakenForDamagedWithoutIt) {
    for (const bool withIndex : {true, false}) {
        SCOPED_TRACE(withIndex ? "the log read in place with its index" : "the log without its index");
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            fs::remove(entry.path());
        }
        SaveGoldWithCopy(100);
        // The page that the log holds anew, damaged in the file, so that only the log makes the file whole.
        const int page = RootPage(file, "cloud");
        ASSERT_GT(page, 1);
        LeaveInLog(file, 150, withIndex);
        {
            std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
            // Overwrites the page in the file alone. A reader with the log takes the newer page
            // from there and never sees this one.
            bytes.seekp((page - 1) * 4096);
            bytes << std::string(4096, '\x5a');
        }
        const std::string before = Contents(file);
        const fs::perms permissions = fs::status(folder.Path()).permissions();
        fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        AsAUser([&] {
            // No room and no right to write in the folder: without its index the log can then be
            // neither read in place nor copied elsewhere.
            const FullDisk fullDisk;
            if (withIndex) {
                EXPECT_EQ(Store(file).cloud.Get("gold", 0), 150);
            } else {
                // The file by itself looks damaged here, but its log may make it whole. The start
                // therefore has to fail and touch nothing, rather than set the file aside and go
                // back to the copy's 100.
                EXPECT_THAT([&] { Store store(file); }, testing::ThrowsMessage<std::runtime_error>(
                                                            testing::HasSubstr("the file and its log cannot be read")));
            }
        });
        fs::permissions(folder.Path(), permissions);
        EXPECT_EQ(Contents(file), before);
        EXPECT_THAT(SetAside(), testing::IsEmpty());
        EXPECT_EQ(SavedGold(), std::pair(150, 150)) << "with its log, once it may be written";
    }
}

TEST_F(StoreTest, AFileThatMayNotEvenBeReadIsLeftAsItIs) {
    SaveGoldWithCopy(100);
    const std::string before = Contents(file);
    const fs::perms permissions = fs::status(file).permissions();
    fs::permissions(file, fs::perms::none);
    // Run without root's rights, since root could read the file despite its permissions. Unlike a
    // damaged file, one that may not be read must not be replaced from its copy.
    AsAUser([&] { EXPECT_THROW(Store{file}, std::runtime_error); });
    fs::permissions(file, permissions);
    EXPECT_EQ(Contents(file), before);
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
}

/// Kills the program that opens the store, and saves 200 gold in it, at the given call, and tells whether it got there.
bool KillAt(const std::string& call, int count, const fs::path& file) {
    // Only the calls on the store's files and folder count, not those that load the program.
    std::string paths = fmt::format("-P '{}'", file.parent_path().string());
    // These are the names that saving, copying and restoring use beside the file itself. They
    // stand in single quotes in the command, so the path must not contain one.
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".restoring", ".restored", ".copy", ".copy-next",
                               ".copy-next-journal", ".damaged", ".damaged-wal"}) {
        paths += fmt::format(" -P '{}{}'", file.string(), suffix);
    }
    // The leak checker does not work in a traced process.
    const std::string command = fmt::format("ASAN_OPTIONS=detect_leaks=0 strace -o /dev/null -f {} "
                                            "--inject={}:signal=SIGKILL:when={} {} '{}' 200 2>/dev/null",
                                            paths, call, count, OPEN_STORE, file.string());
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << command;
    // A shell reports a program ended by a signal as 128 plus its number, so a kill shows as 137.
    // Any other code than that and 0 means that strace or the program itself failed.
    const int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == 0 || code == 128 + SIGKILL) << command << " ended with " << code;
    // A plain 0 means that the program ended before it made that many such calls, which tells the
    // caller that there are no more moments to try.
    return code != 0;
}

// Kills open_store at its first call of a kind, then at its second, and so on until it runs
// through. After each kill the next start must find the 100 of the copy or the 200 of the finished
// save, the same in both tables.
TEST_F(StoreTest, AGameKilledAtAnyMomentOfARestoreLeavesWhatTheNextStartRestoresFrom) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace, and the right to trace a process, are needed to kill it at chosen calls";
    }
    SaveGoldWithCopy(100);
    const std::string copy = Contents(Store::CopyPath(file));
    // Every call that changes a file, or makes one; once for each way in which a file can need its copy, and so for
    // the first save after the restore and the copies that the program takes after it as well.
    const std::vector<const char*> everyChange = {"openat", "pwrite64", "ftruncate", "fdatasync",
                                                  "fsync",  "rename",   "unlink"};
    const std::vector<const char*> placing = {"fdatasync", "rename", "unlink"};
    const std::tuple<const char*, std::function<void(const fs::path&)>, const std::vector<const char*>&> faults[] = {
        {"damaged", [](const fs::path& at) { std::ofstream(at) << "this is no database"; }, everyChange},
        {"missing", [](const fs::path&) {}, placing},
        {"empty", [](const fs::path& at) { std::ofstream{at}; }, placing}};
    // Each call in a folder of its own, all at once.
    std::vector<std::future<int>> sweeps;
    for (const auto& [fault, makeFault, calls] : faults) {
        for (const char* call : calls) {
            // The kind of fault and the call are captured by value, because the loops move on
            // while the sweep runs. The copy's bytes are shared and only read.
            sweeps.push_back(std::async(std::launch::async, [&, fault = fault, makeFault = makeFault, call] {
                const TemporaryFolder own;
                const fs::path at = own.Path() / "scrimo.db";
                int count = 1;
                for (;; ++count) {
                    SCOPED_TRACE(fmt::format("{}, killed at {} {}", fault, call, count));
                    // Each kill starts from the same state: an empty folder, the copy with its 100
                    // gold, and then the fault.
                    for (const fs::directory_entry& entry : fs::directory_iterator(own.Path())) {
                        fs::remove(entry.path());
                    }
                    std::ofstream(Store::CopyPath(at), std::ios::binary) << copy;
                    makeFault(at);
                    if (!KillAt(call, count, at)) {
                        break;
                    }
                    const Store next(at);
                    const int gold = next.cloud.Get("gold", 0);
                    EXPECT_EQ(next.preferences.Get("gold", 0), gold);
                    if (gold != 100 && gold != 200) {
                        ADD_FAILURE() << "lost: " << gold;
                        break;
                    }
                }
                // The last count was the run that got through, so if it was 8, there were 7 kills.
                return count - 1;
            }));
        }
    }
    int kills = 0;
    for (std::future<int>& sweep : sweeps) {
        // Waits for the sweep to end, and passes on an exception thrown in it.
        kills += sweep.get();
    }
    // Guards against sweeps that end at once because the calls they name are not made on these
    // files.
    EXPECT_GT(kills, 50);
}

// The second DataFolder is refused while the first one lives. The lock goes with the object and
// the identifier stays in the folder: opened again it gives the same one, and another folder has
// its own.
TEST_F(StoreTest, ADataFolderServesOneGameAtATimeAndKeepsItsIdentifier) {
    // Neither folder of this path exists yet, so opening it has to make both.
    const fs::path path = folder.Path() / "new/data";
    std::string identifier;
    {
        const DataFolder first(path);
        identifier = first.DeviceIdentifier();
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another running game")));
    }
    EXPECT_EQ(DataFolder(path).DeviceIdentifier(), identifier);
    EXPECT_NE(DataFolder(folder.Path()).DeviceIdentifier(), identifier);
    std::ofstream(folder.Path() / "a file") << "in the way";
    EXPECT_THAT([&] { DataFolder inAFile(folder.Path() / "a file" / "data"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot use the data folder")));
}

TEST_F(StoreTest, TheDataFolderIsWhereTheSystemKeepsTheUsersApplicationData) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied as text, since the pointer from getenv may no longer hold once the variable is set
    // anew. From here on dataHome merely tells whether the variable was set.
    const std::string kept = dataHome ? dataHome : "";
    setenv("HOME", "/home/player", 1);
    // A null pointer stands for a variable that is not set. An empty one is treated in the same
    // way, and only a real value takes the place of the folder under HOME.
    const std::pair<const char*, const char*> homes[] = {{nullptr, "/home/player/.local/share/scrimo"},
                                                         {"", "/home/player/.local/share/scrimo"},
                                                         {"/data", "/data/scrimo"}};
    for (const auto& [xdg, expected] : homes) {
        if (xdg) {
            setenv("XDG_DATA_HOME", xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(DataFolder::DefaultPath(), expected);
    }
    setenv("HOME", home.c_str(), 1);
    if (dataHome) {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// On a read-only disk without a lock file the first game cannot make one, and must still keep a
// second out. This has to hold even when the disk becomes writable while the first game runs and
// the second could make the file.
TEST_F(SmallDiskStoreTest, ADataFolderThatCannotBeWrittenStillServesOneGameAtATime) {
    const fs::path path = disk.Path() / "data";
    const auto refused = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another running game"));
    for (const bool hasLockFile : {true, false}) {
        SCOPED_TRACE(hasLockFile ? "with its lock file" : "without");
        disk.SetReadOnly(false);
        fs::remove_all(path);
        fs::create_directories(path);
        if (hasLockFile) {
            // A short-lived object that makes the folder's lock file, and frees it again, while
            // the disk can be written.
            DataFolder{path};
        }
        disk.SetReadOnly(true);
        {
            const DataFolder first(path);
            EXPECT_THAT([&] { DataFolder second(path); }, refused);
            // And once the disk can be written again, when the second would make the lock file.
            disk.SetReadOnly(false);
            EXPECT_THAT([&] { DataFolder second(path); }, refused);
        }
        EXPECT_NO_THROW(DataFolder{path}) << "free once the game ends";
        if (hasLockFile) {
            // A game that holds only the lock file.
            disk.SetReadOnly(true);
            const int held = open((path / "scrimo.lock").c_str(), O_RDONLY | O_CLOEXEC);
            // This kind of lock belongs to the opening of the file and not to the process, so one
            // taken here shuts out a DataFolder of the same program as another game's would. It
            // asks for the lock without waiting, so a clash fails at once.
            ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
            EXPECT_THAT([&] { DataFolder second(path); }, refused);
            close(held);
        }
    }
}

} // namespace
} // namespace scrimo
