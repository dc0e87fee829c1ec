#include "services/storage/store.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "services/storage/data_folder.h"
#include "services/storage/preferences.h"
#include "services/storage/temporary_folder.h"

namespace scrimo {
namespace {

namespace fs = std::filesystem;

/// While one exists, no file of this process can be written.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class StoreTest : public testing::Test {
protected:
    void SaveGold(Store& store, int gold) {
        store.preferences.Set("gold", gold);
        store.cloud.Set("gold", gold);
        store.EndFrame();
    }

    /// What a game that started now would find, in both tables.
    std::pair<int, int> SavedGold() {
        const Store store(file);
        return {store.preferences.Get("gold", 0), store.cloud.Get("gold", 0)};
    }

    TemporaryFolder folder;
    fs::path file = folder.Path() / "scrimo.db";
};

TEST_F(StoreTest, KeepsEveryKindOfValueAcrossRuns) {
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
        preferences.Remove("gone");
    }
    Store store(file);
    const Preferences preferences(store.preferences);
    EXPECT_EQ(preferences.All(), (StoredValues{{awkward, awkward}, {"digits", "007"}, {"count", -3}, {"volume", 1.f}}));
    EXPECT_EQ(preferences.GetInt("digits", 9), 9);
}

TEST_F(StoreTest, AKilledGameLeavesAWholeFrame) {
    const auto playUntilKilled = [&] {
        Store store(file);
        SaveGold(store, 100);
        store.preferences.Set("gold", 50);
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
        SaveGold(store, 200);
    }
    EXPECT_EQ(SavedGold(), std::pair(100, 100));
    EXPECT_EQ(store.Failure(), WriteFailure::Other) << "a file too large for its limit is not a full disk";
    for (int frame = 0; frame < Store::retryFrames; ++frame) {
        store.EndFrame();
    }
    EXPECT_EQ(SavedGold(), std::pair(200, 200));
    EXPECT_EQ(store.Failure(), WriteFailure::None);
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
    store.reset();
    EXPECT_EQ(SavedGold(), std::pair(200, 200));
}

TEST_F(StoreTest, DamagedFilesAreSetAsideAndNeverOverwrittenAndTheLastSoundOneTakesTheirPlace) {
    std::ofstream(file) << "this is no database";
    {
        Store store(file);
        SaveGold(store, 100);
    }
    EXPECT_EQ(SavedGold(), std::pair(100, 100));

    const auto cutSize = fs::file_size(file) / 2;
    fs::resize_file(file, cutSize);
    EXPECT_EQ(SavedGold(), std::pair(100, 100)) << "from the copy";
    EXPECT_EQ(fs::file_size(folder.Path() / "scrimo.db.damaged"), 19u);
    EXPECT_EQ(fs::file_size(folder.Path() / "scrimo.db.damaged-2"), cutSize);

    fs::resize_file(file, cutSize);
    fs::resize_file(Store::CopyPath(file), cutSize);
    EXPECT_EQ(SavedGold(), std::pair(0, 0)) << "with the copy damaged too";
    EXPECT_EQ(fs::file_size(folder.Path() / "scrimo.db.damaged-3"), cutSize);
}

TEST_F(StoreTest, ADataFolderServesOneGameAtATimeAndKeepsItsIdentifier) {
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
}

} // namespace
} // namespace scrimo
