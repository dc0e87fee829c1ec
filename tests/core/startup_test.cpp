/*
 * Runs the whole game on a temporary data folder, restarts it, and checks what comes back: the
 * profile, the volumes, remote tuning values and scene transitions. Most tests share one path:
 * start until the menu, change the profile, quit or kill the game, tamper with the files in the
 * folder, start again, then compare the gold and the logged lines. Order matters, since quitting
 * takes the copy of the saved data, while dropping the game without quitting stands for a kill.
 * The last two groups need no full game: they drive single startup components and the ads in a
 * bare world.
 */
#include "content/game.h"
#include "core/records/stored_form.h"
#include "core/save/cloud_profile.h"
#include "core/startup/game_manager.h"
#include "core/startup/startup_checks.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/rank_ladder.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/screens/play/arcade_entry.h"
#include "frontend/screens/play/league_entry.h"
#include "services/services.h"
#include "services/storage/store_file.h"
#include "support/profile_test.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace scrimo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a data folder of its own and at most one running game on it. The folder outlives
// each game, so a second start finds what the first one left.
class Startup : public testing::Test {
protected:
    /// Quits the running game, if any, and starts another on the same data.
    void Start(const std::string& preparation = "") {
        // The old game quits before the new one is built, so that the new one reads finished
        // files. After SaveGold there is no game left, and this is skipped.
        if (game) {
            game->Quit();
        }
        game.emplace(drive::DriverOptions{.dataFolder = folder.Path(), .printFrom = LogLevel::Error});
        game->Run(preparation + "\nuntil scene Menu\nexpect /errors == []");
    }

    // Replaces the whole file, so values of an earlier call are gone. A running game takes the new
    // ones only once it fetches again.
    void Tune(const std::string& json) const { std::ofstream(folder.Path() / "tuning.json") << json; }

    /// Quits the running game, if any, and starts another that is to tell of what it found.
    std::vector<std::string> StartWithErrors() {
        // Unlike Start, this expects nothing of the errors but hands them back, for tests that
        // cause damage on purpose.
        if (game) {
            game->Quit();
        }
        game.emplace(drive::DriverOptions{.dataFolder = folder.Path(), .printFrom = LogLevel::Error});
        game->Run("until scene Menu");
        return game->GetWorld().log.Lines(LogLevel::Error);
    }

    /// Plays, and quits as a player would, so that the copy of the saved data is taken.
    void SaveGold(int gold) {
        // Adding 0 is useful too: it just closes the game in the regular way. The wait leaves time
        // for the save before quitting.
        TheProfile().AddGold(gold);
        game->Run("wait 0.1");
        // Quit comes before reset: reset alone would end the game without taking the copy.
        // Afterwards the files can be changed freely, as no game has them in use.
        game->Quit();
        game.reset();
    }

    std::filesystem::path File() const { return folder.Path() / "scrimo.db"; }

    // Declared before the game so that it is destroyed after it; otherwise the folder would vanish
    // beneath a running game.
    TemporaryFolder folder;
    std::optional<drive::Driver> game;
};

TEST_F(Startup, TheProfileAndTheVolumesAreThereAfterARestart) {
    // The preparation runs before the menu is reached, so the two last preferences stand for
    // leftovers of an earlier session, which the startup must clear.
    Start("pref VolumeMusic 0.3\npref VolumeSfx 0.8\npref StrSelectPlayMode ARENA\npref IntPendingInterstitial 1");
    game->Run("expect /prefs/StrSelectPlayMode == \"\"\nexpect /prefs/IntPendingInterstitial == 0");
    TheProfile().isSelectStarter = true;
    TheProfile().SetExp(3);
    // A copy, not a reference, because the next Start replaces the game that this profile belongs
    // to.
    const UserGameModel before = TheProfile();

    // Started without preparation, so the volumes below can only come from the folder.
    Start();
    EXPECT_EQ(TheProfile(), before);
    EXPECT_EQ(PerWorld<Audio>().MusicVolume(), 0.3f);
    EXPECT_EQ(PerWorld<Audio>().MasterVolume(), 0.8f);
}

// The leagues that PlayForAWhile gives a team each, and whose teams are then checked.
constexpr std::array leagues{LeagueName::STANDARD, LeagueName::BRAWL, LeagueName::STORY, LeagueName::ARENA};

/// The profile in its stored form.
nlohmann::json Stored(const UserGameModel& profile) { return nlohmann::json::parse(ToJson(profile)); }

/// A player who has played for a while: something of every kind, and every chest slot in another state.
void PlayForAWhile(drive::Driver& game) {
    // An ASSERT that fails here leaves only this function, not the test that called it, so the
    // caller checks the resulting state itself before relying on it.
    UserGameModel& profile = TheProfile();
    profile.isSelectStarter = profile.isEverplayTutorial = profile.isEverViewName = true;
    // Letters outside ASCII, so that the name also tests the encoding on the way to the file and
    // back.
    profile.SetUserName("Ἀθηνᾶ 東京");
    profile.SetCountry("jp");
    profile.AddGold(90'000);
    profile.AddDiamond(77);
    profile.SetExp(12'345);
    profile.RemoveStamina(2);
    // Each entry is a card, the copies received and the upgrades bought with them. The last two
    // get none, so the profile holds upgraded and untouched cards alike.
    for (const auto& [id, copies, upgrades] : {std::tuple{"Korvu", 40, 4},
                                               {"Vosk", 12, 2},
                                               {"KorvuBreaker", 9, 1},
                                               {"VoskBarrier", 5, 0},
                                               {"Mesko", 1, 0}}) {
        profile.AddItem(id, copies);
        for (int upgrade = 0; upgrade < upgrades; ++upgrade) {
            ASSERT_TRUE(profile.UpgradeCard(id)) << id;
        }
    }
    profile.UnNewCard("Mesko");
    for (const char* portrait : {"Vosk", "Quillor", "Trundax"}) {
        profile.UnlockPortrait(portrait);
    }
    profile.SetPortrait("Quillor");
    for (const ChestType type : {ChestType::Rare, ChestType::Rare, ChestType::Epic, ChestType::Legend}) {
        profile.AddChest(type);
    }
    profile.AddArenaScore(460);
    profile.SetRank(LeagueName::STANDARD, RankLadder::Instance().listRank[3].rankName, 2);
    profile.SetRank(LeagueName::BRAWL, RankLadder::Instance().listRank[5].rankName, 1);
    for (const LeagueName league : leagues) {
        TeamModel team = profile.CreateDefaultTeam(league);
        // The default team has one character; this second one makes the two that the caller
        // asserts, and its values differ from one another so that mixed-up fields would show.
        team.listCharacter.push_back({"AI", "Vosk", 0, true, 3, 2, 1});
        team.random = 7;
        profile.SetTeam(league, team);
    }

    // Slot 0 is claimed and keeps its last chest, 1 waits, 2 is unlocking and 3 ripens within a second.
    const ArenaLookup& arenas = ArenaLookup::Instance();
    // The slots are filled in order, so the chest types here belong to slots 0 to 3.
    for (const ChestType type : {ChestType::Rare, ChestType::Epic, ChestType::Legend, ChestType::Rare}) {
        profile.AssignEmptyChest("", arenas.GetChestSlotRewardFromArena(arenas.listArena[3].arenaId, type));
    }
    // One second is less than the wait of two at the end, so slot 3 is unlocked by then, while
    // slot 2 keeps its own longer duration and is still unlocking.
    profile.listChestSlot[3].unlockDuration = 1;
    profile.UnlockChest(3);
    profile.UnlockChest(2);
    profile.OpenAndClaimSlot(0);
    profile.OpenAndClaimFreeChest(FreeChestType::FreeCharacter);
    // Set directly, without going through an unlock, so that a free chest is also stored in a
    // state other than that of the claimed one.
    profile.chestSlotFreeSkill.state = ChestSlotState::Unlocked;
    game.Run("wait 2");
}

// Compares the stored forms as JSON, field by field, so that a failure names the field that was
// lost.
TEST_F(Startup, ARichProfileComesBackWholeFromEachRestart) {
    Start();
    PlayForAWhile(*game);
    UserGameModel& played = TheProfile();
    std::vector<ChestSlotState> states;
    std::ranges::transform(played.listChestSlot, std::back_inserter(states), &ChestSlot::state);
    // Makes sure that the profile really is varied. Without this, a comparison of four equal slots
    // would pass and prove little.
    ASSERT_THAT(states, ElementsAre(ChestSlotState::Empty, ChestSlotState::Locked, ChestSlotState::Unlocking,
                                    ChestSlotState::Unlocked));
    ASSERT_EQ(played.chestSlotFreeSkill.state, ChestSlotState::Unlocked);
    for (const LeagueName league : leagues) {
        ASSERT_THAT(played.GetTeam(league),
                    testing::Pointee(testing::Field(&TeamModel::listCharacter, testing::SizeIs(2))));
    }
    ASSERT_FALSE(played.chestSlotFreeCharacter.chestModel.listItem.empty());
    // Taken before the first restart, as `played` refers to the profile of the game that Start
    // then replaces.
    const nlohmann::json before = Stored(played);

    // The second restart reads what the first one loaded and saved again, so a loss on that way
    // shows up as well.
    for (const int restart : {1, 2}) {
        Start();
        const nlohmann::json after = Stored(TheProfile());
        for (const auto& [field, value] : before.items()) {
            EXPECT_EQ(after.at(field), value) << field << " after restart " << restart;
        }
        // The loop finds missing and changed fields, but not added ones; the equal size rules
        // those out.
        EXPECT_EQ(after.size(), before.size());
    }
}

TEST_F(Startup, AStoredHeroMayBeSpeltInAnyCase) {
    Start();
    TheProfile().isSelectStarter = TheProfile().isEverplayTutorial = true;
    // Puts an id with unusual capitals in the place of the first card; the quit inside the next
    // Start saves it.
    TheProfile().cards.front() = {.cardId = "pELORIN", .currentLevel = 1, .isUnlock = true};

    Start();
    // Waits for the menu's text as well as its scene, so that screens which look the hero up have
    // been built before the errors are checked.
    game->Run("until text Arcade\nexpect /errors == []");
}

// Mixes four usable values with four unusable ones in a single fetch: each is judged alone, and a
// refused one leaves its default without spoiling the others.
TEST_F(Startup, RemoteValuesTuneTheEconomyUnlessTheyWouldBreakIt) {
    // A highest card level of 1 would break the card formula, which divides by that level less
    // one. The total experience is likewise a divisor, and must not be 0.
    Tune(R"({"RareChestPrice":150, "StaminaMax":8, "PlayerMaxLevel":500, "CardUpgradeGoldBase":200, "MaxCardLevel":1,
             "StaminaRefillRate":0, "PlayerTotalExp":0, "EpicChestPrice":-4})");
    Start();
    // The maximum of 8 is taken over, whereas the refill rate of 0 is refused and stays at 600.
    EXPECT_EQ(TheProfile().stamina, (RefillAbleItem{8, 8, 600}));
    EXPECT_EQ(UserGameModel::ExpToLevel(1e7f), 500);
    // The gold is the base times the growth factor to the power of the level: 200 * 1.3 = 260,
    // with the factor at its default.
    EXPECT_EQ(CardModel::NextLevelUpgradeGoldRequire(1), 260);
    EXPECT_EQ(CardModel::NextLevelCardRequire(1), 3);
    EXPECT_EQ(RemoteTuningVariables::Values().RareChestPrice, 150);
    EXPECT_EQ(RemoteTuningVariables::Values().EpicChestPrice, 300);

    // With the value gone from the remote source, the price must fall back to its default of 100
    // rather than stay at 150. The fetch needs a moment to arrive.
    Tune("{}");
    TheServices().remote.Fetch();
    game->Run("wait 0.1");
    EXPECT_EQ(RemoteTuningVariables::Values().RareChestPrice, 100);
}

TEST_F(Startup, ARemoteValueBeyondWhatItsKindCanHoldIsIgnored) {
    // The first two exceed an int and the third exceeds a float, whose largest value is about
    // 3.4e38. The last is exactly the largest int and must pass.
    Tune(R"({"StaminaMax":1e20, "LegendaryChestPrice":-1e12, "CardUseInc":1e39, "RareChestPrice":2147483647})");
    Start();
    // A long jump of the clock lets the stamina refill over a great span; it must still end at the
    // default maximum of 5.
    game->GetWorld().wallClock.Move(1e6);
    game->Run("wait 0.1");
    EXPECT_EQ(TheProfile().stamina.maxQuantity, 5);
    EXPECT_EQ(TheProfile().stamina.currentQuantity(), 5);
    const TuningValues& values = RemoteTuningVariables::Values();
    EXPECT_EQ(values.LegendaryChestPrice, 500);
    EXPECT_EQ(values.CardUseInc, 1.5f);
    EXPECT_EQ(values.RareChestPrice, std::numeric_limits<int>::max()) << "the largest that fits";
    // Other warnings may stand in the log too, and the order does not matter.
    EXPECT_THAT(game->GetWorld().log.Lines(LogLevel::Warning),
                testing::IsSupersetOf({"The remote value 1e+20 of StaminaMax is out of range",
                                       "The remote value -1000000000000 of LegendaryChestPrice is out of range",
                                       "The remote value 1e+39 of CardUseInc is out of range"}));
}

TEST_F(Startup, EveryRemoteValueTunesWhatItNames) {
    // The numbers differ from one another, so that two values swapped by mistake would be noticed
    // and not only one that is ignored.
    Tune(R"({"RareChestPrice":111, "EpicChestPrice":222, "LegendaryChestPrice":333, "StaminaMax":7,
             "ArcadeEasyRewardExp":11, "ArcadeNormalRewardDiamond":22, "ArcadeEasyRewardDiamond":12,
             "ArcadeNormalRewardExp":21, "ArcadeHardRewardDiamond":33, "ArcadeHardRewardExp":31,
             "PvpStandardEasyRewardGold":101, "PvpStandardNormalRewardGold":601, "PvpStandardHardRewardGold":2001,
             "PvpBrawlEasyRewardGold":102, "PvpBrawlNormalRewardGold":602, "PvpBrawlHardRewardGold":2002,
             "MaxCardLevel":20, "TotalCardToMax":800, "CardUseInc":2, "CardUpgradeGoldBase":50,
             "CardUpgradeGoldInc":2, "StaminaRefillRate":90, "PlayerTotalExp":1000000, "PlayerMaxLevel":101,
             "PlayerExpPow":3})");
    Start();

    EXPECT_EQ(ChestPrice(ChestType::Rare), 111);
    EXPECT_EQ(ChestPrice(ChestType::Epic), 222);
    EXPECT_EQ(ChestPrice(ChestType::Legend), 333);
    EXPECT_EQ(TheProfile().stamina, (RefillAbleItem{7, 7, 90}));

    const ArcadePlayButton* arcade = FindFirst<ArcadePlayButton>(true);
    ASSERT_NE(arcade, nullptr);
    std::vector<std::pair<int, int>> arcadeRewards;
    for (const Handle<ArcadeDifficultToggle>& tier : arcade->toggle) {
        // Diamonds first, then experience, so the easy tier reads (12, 11).
        arcadeRewards.emplace_back(tier->rewardDiamond, tier->rewardExp);
    }
    EXPECT_THAT(arcadeRewards, ElementsAre(std::pair(12, 11), std::pair(22, 21), std::pair(33, 31)));
    // Gathered by league, so the order in which the widgets are found does not matter between
    // leagues. Within a league the rewards must come as easy, normal, hard.
    std::map<LeagueName, std::vector<int>> leagueRewards;
    for (const EnterRankUI* league : FindAll<EnterRankUI>(true)) {
        for (const CurrencyModel& reward : league->listPvpReward) {
            leagueRewards[league->leagueName].push_back(reward.num);
        }
    }
    EXPECT_THAT(leagueRewards, ElementsAre(std::pair(LeagueName::STANDARD, std::vector{101, 601, 2001}),
                                           std::pair(LeagueName::BRAWL, std::vector{102, 602, 2002})));

    // Copies to reach a level: floor(800 ((level - 1) / 19)^2); gold for the next one: floor(50 2^level).
    for (const auto& [level, total, gold] :
         {std::tuple{1, 0, 100}, {2, 2, 200}, {11, 221, 102'400}, {20, 800, 52'428'800}}) {
        // For level 11 the copies are 800 * (10 / 19)^2 = 221.6, cut to 221, and the gold is 50 *
        // 2048 = 102,400.
        EXPECT_EQ(CardModel::TocalCardRequireAtLevel(level), total) << level;
        EXPECT_EQ(CardModel::NextLevelUpgradeGoldRequire(level), gold) << level;
    }
    // Experience of a level: floor(1000000 ((level - 1) / 100)^3); the level of an amount: its square root.
    EXPECT_EQ(UserGameModel::GetExpAtLevel(51), 125'000);
    // 250,000 of 1,000,000 is a quarter, whose square root is 0.5; half of the 100 steps above
    // level 1 gives 51.
    EXPECT_EQ(UserGameModel::ExpToLevel(250'000), 51);
    EXPECT_EQ(UserGameModel::ExpToLevel(1'000'000), 101);
}

// The scene's own setup code does the checking, as it runs at the very moment when the old scene
// gives way to the new one.
TEST_F(Startup, EveryLoadIsCoveredByATransitionThatThenGoes) {
    Start();
    World& world = TheWorld();
    int loads = 0;
    world.scenes.Define("Next", [&](Scene&) {
        ++loads;
        // Full opacity here means that the player sees nothing of the change. A missing canvas
        // would end the test with a crash rather than a failed check.
        EXPECT_EQ(FindFirst<TransitionCanvas>()->cg->alpha, 1);
    });
    for (const int expected : {1, 2, 3}) {
        // Lets the transition before this one, at first that of the startup, fade and go before
        // the next begins.
        world.RunFor(1);
        EXPECT_EQ(FindFirst<TransitionCanvas>(), nullptr);
        GameManager::Instance().LoadSceneWithTransition("Next");
        // A second request during a change must be ignored: the count grows by one in each round,
        // not by two.
        GameManager::Instance().LoadSceneWithTransition("Next");
        EXPECT_TRUE(world.RunUntil([] { return !GameManager::Instance().IsChangingScene(); }, 1));
        EXPECT_EQ(loads, expected);
    }
}

TEST_F(Startup, ATransitionHonoursItsMinimumTime) {
    Start();
    World& world = TheWorld();
    world.scenes.Define("Next", [](Scene&) {});
    const Handle transition = *GameManager::Instance().sceneTransition;
    // Set before LoadScene. The minimum wait is far longer than an empty scene needs, so it
    // decides how long the transition lasts.
    transition->fadeInDuration = 0.25f;
    transition->minimumWaitingDuration = 3;
    std::vector<float> progress;
    transition->OnValueChanged.Bind([&](float value) { progress.push_back(value); });
    transition->LoadScene("Next");

    const float start = world.Time();
    // The handle turns empty when the transition is destroyed, which marks its end. The limit of 5
    // seconds lies well above the expected 3.35.
    world.RunUntil([&] { return !transition; }, 5);
    EXPECT_NEAR(world.Time() - start, 0.25f + 3 + 0.1f, 0.05f);
    // An empty scene has no steps between, so the progress is told just at its beginning and its
    // end.
    EXPECT_THAT(progress, ElementsAre(0, 1));
}

// Damages one page at a time, the first included, while the copy beside the file stays whole. So
// the full 777 gold, 300 at the beginning plus 477, must come back each time.
TEST_F(Startup, AnyDamagedPageOfTheSavedDataCostsNothing) {
    namespace fs = std::filesystem;
    Start();
    TheProfile().AddGold(477);
    game->Run("wait 0.1");
    game->Quit();
    // The game must be gone before its file is read and before other games start in this same
    // test.
    game.reset();
    std::ifstream in(folder.Path() / "scrimo.db", std::ios::binary);
    const std::string sound(std::istreambuf_iterator<char>(in), {});

    // As a bad sector would leave it, a page of noise; or the same behind the page's first four bytes, which on a page
    // of a long value are the number of the next page, so that SQLite finds nothing amiss.
    constexpr std::size_t pageSize = 4096;
    // A fixed seed gives the same noise in each run, so a failure on a certain page can be
    // repeated.
    std::mt19937 noise(1);
    ASSERT_GT(sound.size() / pageSize, 2);
    for (std::size_t at = 0; at < sound.size(); at += pageSize) {
        for (const std::size_t kept : {0, 4}) {
            SCOPED_TRACE(fmt::format("page {}, {}", at / pageSize, kept));
            // A fresh folder for each case keeps a repaired file from serving the next one. It is
            // declared before the restarted game and so outlives it.
            const TemporaryFolder damaged;
            for (const char* name : {"scrimo.db.copy", "device-id"}) {
                fs::copy_file(folder.Path() / name, damaged.Path() / name);
            }
            std::string bytes = sound;
            // Fills the rest of the page only: with 4 bytes kept, 4092 are overwritten and the
            // next page is untouched.
            std::generate_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + kept), pageSize - kept,
                            [&] { return static_cast<char>(noise()); });
            std::ofstream(damaged.Path() / "scrimo.db", std::ios::binary) << bytes;

            drive::Driver restarted({.dataFolder = damaged.Path(), .printFrom = LogLevel::Error});
            restarted.Run("until scene Menu");
            EXPECT_EQ(TheProfile().goldAmount, 777);
        }
    }
}

// Damages both files at once, so neither a whole file nor a whole copy is there to fall back on,
// and the profile has to be gathered from what one of them still holds.
TEST_F(Startup, ADamagedFileBesideADamagedCopyGivesTheProfileThatEitherStillHolds) {
    namespace fs = std::filesystem;
    Start();
    // Three saves, so that a profile whose own copy the damage took would give way to an older one.
    for (int save = 0; save < 3; ++save) {
        // Three times 159 on top of the first 300 gives the expected 777. Older copies hold less
        // gold, so falling back to one of them would be noticed.
        TheProfile().AddGold(159);
        game->Run("wait 0.1");
    }
    SaveGold(0);
    const auto bytes = [&](const char* name) {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::map<std::string, std::string> sound = {{"scrimo.db", bytes("scrimo.db")},
                                                      {"scrimo.db.copy", bytes("scrimo.db.copy")}};
    constexpr std::size_t pageSize = 4096;
    std::mt19937 noise(1);
    // Takes the file's contents by value, so the sound bytes stay as they are for the next round.
    const auto withNoise = [&](std::string page, std::size_t at) {
        std::generate_n(page.begin() + static_cast<std::ptrdiff_t>(at), pageSize,
                        [&] { return static_cast<char>(noise()); });
        return page;
    };
    // One of the two cannot be read at all, the other has a page of noise: only the page where the cloud table
    // begins leaves nothing of the profile to read.
    for (const char* readable : {"scrimo.db", "scrimo.db.copy"}) {
        const std::size_t pages = sound.at(readable).size() / pageSize;
        int lost = 0;
        // Begins with the second page, because a file without its first cannot be opened, and here
        // the other file cannot be either.
        for (std::size_t page = 1; page < pages; ++page) {
            SCOPED_TRACE(fmt::format("{}, page {}", readable, page + 1));
            const TemporaryFolder damaged;
            fs::copy_file(folder.Path() / "device-id", damaged.Path() / "device-id");
            for (const auto& [name, contents] : sound) {
                // The readable file loses the page under test, the other its first one, which
                // holds the header that SQLite needs.
                std::ofstream(damaged.Path() / name, std::ios::binary)
                    << withNoise(contents, name == readable ? page * pageSize : 0);
            }
            drive::Driver restarted({.dataFolder = damaged.Path(), .printFrom = LogLevel::Error});
            restarted.Run("until scene Menu");
            // Counts instead of failing at once, since one page is allowed to cost the profile;
            // which one it is depends on the layout of the file.
            lost += TheProfile().goldAmount != 777;
            EXPECT_THAT(restarted.GetWorld().log.Lines(LogLevel::Error), testing::Not(IsEmpty()));
        }
        EXPECT_LE(lost, 1) << readable;
    }
}

/// Writes a value over each of the saved profile and its copies, inside a file that stays sound.
void RewriteProfiles(const std::filesystem::path& file, bool isMissing) {
    StoreFile store(file);
    StoredValues values = store.Read("cloud");
    std::set<std::string> keys;
    for (auto& [key, value] : values) {
        if (key.starts_with(CloudProfile::variable)) {
            // The profile itself is stored under the bare name, its copies under that name with a
            // dot and a suffix. The copies remain valid JSON, so it is their contents that cannot
            // be read, not their form.
            value = key.find('.') == std::string::npos ? "rewritten" : R"({"number":1,"gameData":"rewritten"})";
            keys.insert(key);
        }
    }
    if (isMissing) {
        // The name stays in `keys`, and a key written without a value is removed from the table.
        // The rewritten copies are left.
        values.erase(std::string(CloudProfile::variable));
    }
    store.Begin();
    store.Write("cloud", values, keys);
    store.Commit();
}

/// Lets `change` change, add or erase values of the cloud table for each value whose name the condition takes.
void ChangeCloudValues(const std::filesystem::path& file, const std::function<bool(const std::string&)>& isChanged,
                       const std::function<void(StoredValues&, const std::string&)>& change) {
    StoreFile store(file);
    StoredValues values = store.Read("cloud");
    std::set<std::string> keys;
    // Goes over a copy of the table, because `change` may add to or erase from `values` during the
    // loop.
    for (const auto& [key, value] : StoredValues(values)) {
        keys.insert(key);
        if (isChanged(key)) {
            change(values, key);
        }
    }
    // Together with the names gathered above, this covers erased, changed and added values alike;
    // one that is not in `keys` would not be written.
    for (const auto& [key, value] : values) {
        keys.insert(key);
    }
    store.Begin();
    store.Write("cloud", values, keys);
    store.Commit();
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The dot matters: without it the profile itself would match as well.
bool IsCopyOfTheProfile(const std::string& key) { return key.starts_with(fmt::format("{}.", CloudProfile::variable)); }

// The file holds 927 gold and the copy only the 777 of an earlier session, so the amount after a
// restart tells which of the two was used.
TEST_F(Startup, ADamagedFileGivesTheNewestProfileThatItStillHoldsWhateverItsOlderCopyHolds) {
    namespace fs = std::filesystem;
    Start();
    TheProfile().AddGold(477);
    SaveGold(0);
    // Read now, because the next session replaces the copy when it quits.
    const std::string olderCopy = ReadFile(Store::CopyPath(File()));
    // A later session of three saves, killed before it took the copy again.
    Start();
    for (int save = 0; save < 3; ++save) {
        TheProfile().AddGold(50);
        game->Run("wait 0.1");
    }
    // This quit takes a new copy; writing the old one back over it leaves the folder as a killed
    // session would have.
    SaveGold(0);
    std::ofstream(Store::CopyPath(File()), std::ios::binary) << olderCopy;
    const std::string sound = ReadFile(File());

    constexpr std::size_t pageSize = 4096;
    std::mt19937 noise(1);
    int lost = 0;
    for (std::size_t at = pageSize; at < sound.size(); at += pageSize) {
        SCOPED_TRACE(fmt::format("page {}", at / pageSize + 1));
        const TemporaryFolder damaged;
        for (const char* name : {"scrimo.db.copy", "device-id"}) {
            fs::copy_file(folder.Path() / name, damaged.Path() / name);
        }
        std::string bytes = sound;
        std::generate_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), pageSize,
                        [&] { return static_cast<char>(noise()); });
        std::ofstream(damaged.Path() / "scrimo.db", std::ios::binary) << bytes;

        drive::Driver restarted({.dataFolder = damaged.Path(), .printFrom = LogLevel::Error});
        restarted.Run("until scene Menu");
        const World& world = restarted.GetWorld();
        // 927 is 777 plus three times 50. Anything else must be the copy's amount and never a new
        // player's 300.
        if (TheProfile().goldAmount != 927) {
            ++lost;
            EXPECT_EQ(TheProfile().goldAmount, 777) << "from the copy";
            continue;
        }
        // Told once by the store, and once by the profile: as the copy that took its place, or with its age where
        // its own copy is still there to tell it.
        const auto errors = world.log.Lines(LogLevel::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors[0], testing::HasSubstr("; what could still be read of it took its place"));
        // A second error means that the profile's own value was lost and one of its copies in the
        // same file stood in for it.
        if (errors.size() == 2) {
            EXPECT_THAT(errors[1], testing::HasSubstr(", so the copy saved "));
            continue;
        }
        // Here the profile itself could be read. The damaged file was put aside under this name,
        // and reading it again shows which log line to expect.
        StoreFile aside(damaged.Path() / "scrimo.db.damaged", StoreFile::Access::Damaged);
        const StoredValues held = aside.ReadWhatCan("cloud");
        // Only a copy with the very same data can tell when the profile was saved; an older copy
        // tells the time of another save.
        const bool isOwnCopyHeld = std::ranges::any_of(held, [&](const auto& entry) {
            const auto* text = std::get_if<std::string>(&entry.second);
            const auto copy = text && IsCopyOfTheProfile(entry.first) ? FromJson<ProfileCopy>(*text) : std::nullopt;
            return copy && copy->gameData == std::get<std::string>(held.at(std::string(CloudProfile::variable)));
        });
        EXPECT_THAT(world.log.Lines(LogLevel::Warning),
                    Contains(testing::MatchesRegex(fmt::format("What could still be read of the damaged saved data "
                                                               "holds the saved profile{}, which was loaded",
                                                               isOwnCopyHeld ? ", saved [0-9]+ [a-z]+ ago" : ""))));
    }
    EXPECT_LE(lost, 1) << "only the page where the cloud table begins leaves nothing of the profile to read";
}

// Goes through the ways to lose the profile one after the other in the same folder, so each case
// begins with what the one before it left, and with one more gold.
TEST_F(Startup, AProfileThatTheSavedDataLostComesBackFromItsCopyUntilItIsSavedAgain) {
    namespace fs = std::filesystem;
    Start();
    TheProfile().isSelectStarter = true;
    int gold = 300 + 477;
    SaveGold(477);
    // Each entry has the expected error, the way to cause the loss, and whether the whole file is
    // lost or only the profile in it.
    const std::tuple<const char*, std::function<void()>, bool> losses[] = {
        {"The saved data is missing; the copy of", [&] { fs::remove(File()); }, true},
        {"The saved data is empty; the copy of", [&] { fs::resize_file(File(), 0); }, true},
        {"The saved profile cannot be read, so the one in the copy of the saved data, saved ",
         [&] { RewriteProfiles(File(), false); }, false},
        {"The saved profile is missing, so the one in the copy of the saved data, saved ",
         [&] { RewriteProfiles(File(), true); }, false},
        // With numbers that their seals give away as changed, which count for nothing.
        {"The saved profile cannot be read, so the one in the copy of the saved data, saved ",
         [&] {
             RewriteProfiles(File(), false);
             ChangeCloudValues(Store::CopyPath(File()), IsCopyOfTheProfile,
                               [](StoredValues& values, const std::string& key) {
                                   auto copy = FromJson<ProfileCopy>(std::get<std::string>(values.at(key))).value();
                                   // The number is raised to the largest there is, but the seal is
                                   // left as it was and no longer fits, so the number must not
                                   // count.
                                   copy.number = std::numeric_limits<std::int64_t>::max();
                                   values[key] = ToJson(copy);
                               });
         },
         false},
        // Without copies of its own, its time is unknown.
        {"The saved profile cannot be read, so the one in the copy of the saved data was loaded in its place",
         [&] {
             RewriteProfiles(File(), false);
             ChangeCloudValues(Store::CopyPath(File()), IsCopyOfTheProfile,
                               [](StoredValues& values, const std::string& key) { values.erase(key); });
         },
         false}};
    for (const auto& [line, lose, isFileLost] : losses) {
        SCOPED_TRACE(line);
        // No game is running at this point, neither in the first round nor in later ones, so the
        // files can be changed.
        lose();
        EXPECT_THAT(StartWithErrors(), ElementsAre(testing::HasSubstr(line)));
        EXPECT_EQ(TheProfile().goldAmount, gold);
        if (!isFileLost) {
            // Until the profile is saved again, the copy keeps it, even when the game is killed rather than closed.
            game.reset();
            EXPECT_THAT(StartWithErrors(), ElementsAre(testing::HasSubstr(line)));
            EXPECT_EQ(TheProfile().goldAmount, gold);
        }
        // The next save is numbered above the one brought back, so that it is taken as newer even when the game was
        // killed before it took the copy of the saved data again.
        const std::string copyBeforeTheSave = ReadFile(Store::CopyPath(File()));
        SaveGold(1);
        for (const auto& [key, value] : StoreFile(File(), StoreFile::Access::ReadOnly).Read("cloud")) {
            if (IsCopyOfTheProfile(key)) {
                // The numbers go on from those with a fitting seal. Had the raised one been
                // believed, the new number would be huge.
                EXPECT_LT(FromJson<ProfileCopy>(std::get<std::string>(value)).value().number, 1'000) << key;
            }
        }
        EXPECT_NE(ReadFile(Store::CopyPath(File())), copyBeforeTheSave) << "the copy is taken again after the save";
        // Puts the earlier copy back, as if the game had been killed between the save and the
        // copying. The file must now win, without any error.
        std::ofstream(Store::CopyPath(File()), std::ios::binary) << copyBeforeTheSave;
        EXPECT_THAT(StartWithErrors(), IsEmpty());
        EXPECT_EQ(TheProfile().goldAmount, ++gold);
        // Quitting takes a new copy that matches the file, which the next case needs.
        game->Quit();
        game.reset();
    }
}

// In each case the profile in the file cannot be read and the copy does not help either, so a new
// player begins. What differs is whether the copy still holds something that might be rescued
// later.
TEST_F(Startup, ANewPlayersDataNeverTakesThePlaceOfACopyOfTheSavedDataThatHoldsAProfile) {
    namespace fs = std::filesystem;
    const auto change = [](const std::function<void(StoredValues&, const std::string&)>& what) {
        // Captures the function by value, since the returned lambda is called after the parameter
        // is gone.
        return [what](const fs::path& copy) {
            ChangeCloudValues(
                copy, [](const std::string& key) { return key.starts_with(CloudProfile::variable); }, what);
        };
    };
    const auto erase = [](StoredValues& values, const std::string& key) { values.erase(key); };
    // The flag tells whether the copy must stay byte for byte. An unreadable profile and plain
    // damage may still hide the player's data; empty values or values of another name do not.
    const std::tuple<const char*, std::function<void(const fs::path&)>, bool> cases[] = {
        {"a profile that cannot be read", [](const fs::path& copy) { RewriteProfiles(copy, false); }, true},
        {"damage", [](const fs::path& copy) { std::ofstream(copy, std::ios::binary) << std::string(8192, '\xee'); },
         true},
        {"empty values", change([](StoredValues& values, const std::string& key) { values[key] = ""; }), false},
        {"only a profile kept as it could not be read", change([](StoredValues& values, const std::string& key) {
             values.erase(key);
             values[std::string(CloudProfile::unreadablePrefix) + "1"] = "kept";
         }),
         false},
        {"only another value",
         [&](const fs::path& copy) {
             change(erase)(copy);
             StoreFile store(copy);
             store.Begin();
             store.Write("cloud", {{"Marker", "kept"}}, {"Marker"});
             store.Commit();
         },
         false},
    };
    for (const auto& [holds, make, isKept] : cases) {
        SCOPED_TRACE(holds);
        // Each case begins with an empty folder, so nothing kept by an earlier one can be found
        // again.
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            fs::remove_all(entry.path());
        }
        Start();
        TheProfile().isSelectStarter = true;
        SaveGold(477);
        RewriteProfiles(File(), false);
        make(Store::CopyPath(File()));
        // Taken before the start, so that a change made by the start itself would be noticed as
        // well as one made by the later save.
        const std::string copy = ReadFile(Store::CopyPath(File()));

        EXPECT_THAT(StartWithErrors(), ElementsAre(testing::HasSubstr("nor any copy of it, so a new player begins")));
        EXPECT_EQ(TheProfile().goldAmount, 300);
        SaveGold(1);
        EXPECT_EQ(ReadFile(Store::CopyPath(File())) == copy, isKept);
    }
}

// The data is whole but cannot be read under another phrase. It has to outlast the new player's
// sessions and return once the first phrase is back.
TEST_F(Startup, AProfileUnderAnotherPassPhraseIsKeptUntilThePhraseComesBack) {
    Start();
    TheProfile().isSelectStarter = true;
    const std::string name = TheProfile().userName;
    SaveGold(477);

    std::ofstream(folder.Path() / "settings.yaml") << "cloud: {passPhrase: another-10}\n";
    EXPECT_THAT(StartWithErrors(),
                ElementsAre(testing::HasSubstr("cannot be read, nor any copy of it, so a new player begins")));
    EXPECT_EQ(TheProfile().goldAmount, 300);
    for (int session = 0; session < 2; ++session) {
        // Three saves in each of two sessions give the old profile several chances to be pushed
        // out. They also bring the new player from 300 to 306 gold.
        for (int save = 0; save < 3; ++save) {
            TheProfile().AddGold(1);
            game->Run("wait 0.1");
        }
        game->Quit();
        // The kept profile is still unreadable, but that was told at the first start and is not
        // told again.
        EXPECT_THAT(StartWithErrors(), IsEmpty());
    }
    EXPECT_EQ(TheProfile().goldAmount, 306);

    std::filesystem::remove(folder.Path() / "settings.yaml");
    EXPECT_THAT(StartWithErrors(), ElementsAre(testing::HasSubstr("so one that could not be read at an earlier start, "
                                                                  "and now can, was loaded in its place")));
    EXPECT_EQ(TheProfile().goldAmount, 777);
    // The gold alone could be a coincidence; the name shows that it is the same player.
    EXPECT_EQ(TheProfile().userName, name);
}

using StartupSteps = WorldTest;

// The scene is loaded directly, with a main object that did not come from the init scene. The
// guard beside it has to send the game through the regular path.
TEST_F(StartupSteps, ASceneOpenedWithoutTheStartupGoesThroughInit) {
    DefineContent(world);
    world.scenes.Define("Stray", [](Scene& scene) {
        scene.Add("Main").Add<Scrimo3Main>();
        scene.Add("Guard").Add<CheckScrimo3Main>();
    });
    world.scenes.Load("Stray");
    ASSERT_TRUE(world.RunUntil([&] { return world.scenes.Active().Name() == "Menu"; }, 2));
    // Exactly one is left, the one from the init scene, so the stray one must be gone.
    EXPECT_THAT(FindAll<Scrimo3Main>(), ElementsAre(testing::Field(&Scrimo3Main::isFromInitScene, true)));
    // Nothing in this test loads a profile, so a new player's 300 gold shows that the startup did.
    EXPECT_EQ(TheProfile().goldAmount, 300);
}

TEST_F(StartupSteps, TheWaitForRemoteValuesRunsOut) {
    auto& tuning = CreateObject("Silent").Add<RemoteTuningVariables>();
    // Disabled, so that it never reports values and the wait can only end by running out.
    tuning.SetEnabled(false);
    world.Step();
    // Cleared after the step, so that the wait begins without values whatever the step left here.
    tuning.isGetFirstRemoteVale = false;
    auto& check = CreateObject("Check").Add<CheckRemoteVariable>();
    check.remoteVariable = tuning;
    int timeouts = 0;
    check.eventTimeout.Bind([&] { ++timeouts; });
    // Time that passes before the wait begins must not count towards it.
    world.RunFor(6);
    check.StartWaitingRemote();
    world.RunFor(4.9f);
    EXPECT_EQ(timeouts, 0);
    // Far enough past the first timeout that one which fired again and again would raise the
    // count.
    world.RunFor(6);
    EXPECT_EQ(timeouts, 1);
    EXPECT_THAT(Errors(), ElementsAre("Wait Remote Param is Timeout"));
}

TEST_F(StartupSteps, AStarterIsAChosenHeroThatIsStillOwned) {
    UserGameModel& profile = LoadProfile();
    const auto hasStarter = [&] {
        bool answer = false;
        // Each question needs a new component and a step in which it runs; the event is raised
        // only when the answer is yes, so silence means no.
        CreateObject("Check").Add<CheckStarterHero>().eventAlreadyStarter.Bind([&] { answer = true; });
        world.Step();
        return answer;
    };
    profile.isSelectStarter = true;
    // This id begins with the hero's name but is another card, so a comparison of beginnings alone
    // would wrongly say yes.
    profile.AddItem("TagloSlash", 1);
    EXPECT_FALSE(hasStarter());
    profile.AddItem("Taglo", 1);
    EXPECT_TRUE(hasStarter());

    auto& teams = CreateObject("Teams").Add<CheckAndCreateDefaultTeam>();
    world.log.Clear();
    teams.CheckPlayerTeam();
    // The second call must find the teams of the first, so each league is logged once, in this
    // fixed order.
    teams.CheckPlayerTeam();
    EXPECT_THAT(world.log.Lines(LogLevel::Info),
                ElementsAre("Create Default Team for BRAWL", "Create Default Team for STANDARD",
                            "Create Default Team for STORY", "Create Default Team for ARENA"));
}

// Runs the main object in a bare world, with ads switched on or off, and records the placement of
// each reported event, so that tests can tell which ads were really shown.
class Ads : public WorldTest {
protected:
    Scrimo3Main& Start(bool hasAds) {
        // Set before the main object is first asked for, so that it is created with the ads
        // already on or off.
        TheServices().settings.ads.enabled = hasAds;
        LoadProfile();
        TheServices().analytics.eventReported.Bind([this](const AnalyticsEvent& event) {
            placements.push_back(std::get<std::string>(event.parameters.at("placement")));
        });
        return Scrimo3Main::Instance();
    }

    // Lets the ad play for the given time and then closes it. The three steps afterwards let the
    // closing take effect before a test looks at the result.
    void Watch(float seconds) {
        world.RunFor(seconds);
        TheServices().houseAd.Dismiss();
        world.Step(3);
    }

    std::vector<std::string> placements;
};

TEST_F(Ads, WithoutAnyNobodyWaits) {
    Scrimo3Main& main = Start(false);
    main.ShowIntersitial();
    main.ShowStaminaRefillRewardVideo();
    // With ads off, the interstitial counts as done at once, so whatever waits for it goes on.
    EXPECT_TRUE(main.isInterstitialDone);
    EXPECT_THAT(placements, IsEmpty());
}

// Closing an ad makes the next one ready, whereas following it out of the game does not, so three
// requests lead to two shown ads.
TEST_F(Ads, AnInterstitialIsReplacedWhenClosedButNotWhenFollowed) {
    Scrimo3Main& main = Start(true);
    main.ShowIntersitial();
    Watch(1);
    EXPECT_TRUE(main.isInterstitialDone);

    main.ShowIntersitial();
    EXPECT_FALSE(main.isInterstitialDone);
    // Following the ad ends the wait immediately, before the ad itself is closed.
    main.interstitialAd->eventLeavingApplication.Raise();
    EXPECT_TRUE(main.isInterstitialDone);
    Watch(1);
    main.ShowIntersitial();
    EXPECT_THAT(placements, ElementsAre("Interstitial", "Interstitial"));
}

TEST_F(Ads, OnlyAFinishedVideoGivesStamina) {
    Scrimo3Main& main = Start(true);
    // One second is too short and gives nothing; four seconds finish the video and give 3. The
    // second reward goes from 8 to 11, so the maximum of 5 does not limit rewards.
    for (const auto& [seconds, stamina] : {std::pair{1.0f, 5}, {4.0f, 8}, {4.0f, 11}}) {
        main.ShowStaminaRefillRewardVideo();
        Watch(seconds);
        EXPECT_EQ(TheProfile().stamina.currentQuantity(), stamina);
    }
    EXPECT_THAT(placements, testing::Each("RefillStamina"));
}

} // namespace
} // namespace scrimo
