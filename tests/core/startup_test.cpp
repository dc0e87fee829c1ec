#include "content/game.h"
#include "core/startup/game_manager.h"
#include "core/startup/startup_checks.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "services/services.h"
#include "support/profile_test.h"

#include <fstream>
#include <random>

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Startup : public testing::Test {
protected:
    /// Quits the running game, if any, and starts another on the same data.
    void Start(const std::string& preparation = "") {
        if (game) {
            game->Quit();
        }
        game.emplace(drive::DriverOptions{.dataFolder = folder.Path(), .printFrom = LogLevel::Error});
        game->Run(preparation + "\nuntil scene Menu\nexpect /errors == []");
    }

    void Tune(const std::string& json) const { std::ofstream(folder.Path() / "tuning.json") << json; }

    TemporaryFolder folder;
    std::optional<drive::Driver> game;
};

TEST_F(Startup, TheProfileAndTheVolumesAreThereAfterARestart) {
    Start("pref VolumeMusic 0.3\npref VolumeSfx 0.8\npref StrSelectPlayMode ARENA\npref IntPendingInterstitial 1");
    game->Run("expect /prefs/StrSelectPlayMode == \"\"\nexpect /prefs/IntPendingInterstitial == 0");
    TheProfile().isSelectStarter = true;
    TheProfile().SetExp(3);
    const UserGameModel before = TheProfile();

    Start();
    EXPECT_EQ(TheProfile(), before);
    EXPECT_EQ(PerWorld<Audio>().MusicVolume(), 0.3f);
    EXPECT_EQ(PerWorld<Audio>().MasterVolume(), 0.8f);
}

TEST_F(Startup, AStoredHeroMayBeSpeltInAnyCase) {
    Start();
    TheProfile().isSelectStarter = TheProfile().isEverplayTutorial = true;
    TheProfile().cards.front() = {.cardId = "pELORIN", .currentLevel = 1, .isUnlock = true};

    Start();
    game->Run("until text Arcade\nexpect /errors == []");
}

TEST_F(Startup, RemoteValuesTuneTheEconomyUnlessTheyWouldBreakIt) {
    Tune(R"({"RareChestPrice":150, "StaminaMax":8, "PlayerMaxLevel":500, "CardUpgradeGoldBase":200, "MaxCardLevel":1,
             "StaminaRefillRate":0, "PlayerTotalExp":0, "EpicChestPrice":-4})");
    Start();
    EXPECT_EQ(TheProfile().stamina, (RefillAbleItem{8, 8, 600}));
    EXPECT_EQ(UserGameModel::ExpToLevel(1e7f), 500);
    EXPECT_EQ(CardModel::NextLevelUpgradeGoldRequire(1), 260);
    EXPECT_EQ(CardModel::NextLevelCardRequire(1), 3);
    EXPECT_EQ(RemoteTuningVariables::Values().RareChestPrice, 150);
    EXPECT_EQ(RemoteTuningVariables::Values().EpicChestPrice, 300);

    Tune("{}");
    TheServices().remote.Fetch();
    game->Run("wait 0.1");
    EXPECT_EQ(RemoteTuningVariables::Values().RareChestPrice, 100);
}

TEST_F(Startup, EveryLoadIsCoveredByATransitionThatThenGoes) {
    Start();
    World& world = TheWorld();
    int loads = 0;
    world.scenes.Define("Next", [&](Scene&) {
        ++loads;
        EXPECT_EQ(FindFirst<TransitionCanvas>()->cg->alpha, 1);
    });
    for (const int expected : {1, 2, 3}) {
        world.RunFor(1);
        EXPECT_EQ(FindFirst<TransitionCanvas>(), nullptr);
        GameManager::Instance().LoadSceneWithTransition("Next");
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
    transition->fadeInDuration = 0.25f;
    transition->minimumWaitingDuration = 3;
    std::vector<float> progress;
    transition->OnValueChanged.Bind([&](float value) { progress.push_back(value); });
    transition->LoadScene("Next");

    const float start = world.Time();
    world.RunUntil([&] { return !transition; }, 5);
    EXPECT_NEAR(world.Time() - start, 0.25f + 3 + 0.1f, 0.05f);
    EXPECT_THAT(progress, ElementsAre(0, 1));
}

TEST_F(Startup, AnyDamagedPageOfTheSavedDataCostsNothing) {
    namespace fs = std::filesystem;
    Start();
    TheProfile().AddGold(477);
    game->Run("wait 0.1");
    game->Quit();
    game.reset();
    std::ifstream in(folder.Path() / "scrimo.db", std::ios::binary);
    const std::string sound(std::istreambuf_iterator<char>(in), {});

    // As a bad sector would leave it, a page of noise; or the same behind the page's first four bytes, which on a page
    // of a long value are the number of the next page, so that SQLite finds nothing amiss.
    constexpr std::size_t pageSize = 4096;
    std::mt19937 noise(1);
    ASSERT_GT(sound.size() / pageSize, 2);
    for (std::size_t at = 0; at < sound.size(); at += pageSize) {
        for (const std::size_t kept : {0, 4}) {
            SCOPED_TRACE(fmt::format("page {}, {}", at / pageSize, kept));
            const TemporaryFolder damaged;
            for (const char* name : {"scrimo.db.copy", "device-id"}) {
                fs::copy_file(folder.Path() / name, damaged.Path() / name);
            }
            std::string bytes = sound;
            std::generate_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + kept), pageSize - kept,
                            [&] { return static_cast<char>(noise()); });
            std::ofstream(damaged.Path() / "scrimo.db", std::ios::binary) << bytes;

            drive::Driver restarted({.dataFolder = damaged.Path(), .printFrom = LogLevel::Error});
            restarted.Run("until scene Menu");
            EXPECT_EQ(TheProfile().goldAmount, 777);
        }
    }
}

using StartupSteps = WorldTest;

TEST_F(StartupSteps, ASceneOpenedWithoutTheStartupGoesThroughInit) {
    DefineContent(world);
    world.scenes.Define("Stray", [](Scene& scene) {
        scene.Add("Main").Add<Scrimo3Main>();
        scene.Add("Guard").Add<CheckScrimo3Main>();
    });
    world.scenes.Load("Stray");
    ASSERT_TRUE(world.RunUntil([&] { return world.scenes.Active().Name() == "Menu"; }, 2));
    EXPECT_THAT(FindAll<Scrimo3Main>(), ElementsAre(testing::Field(&Scrimo3Main::isFromInitScene, true)));
    EXPECT_EQ(TheProfile().goldAmount, 300);
}

TEST_F(StartupSteps, TheWaitForRemoteValuesRunsOut) {
    auto& tuning = CreateObject("Silent").Add<RemoteTuningVariables>();
    tuning.SetEnabled(false);
    world.Step();
    tuning.isGetFirstRemoteVale = false;
    auto& check = CreateObject("Check").Add<CheckRemoteVariable>();
    check.remoteVariable = tuning;
    int timeouts = 0;
    check.eventTimeout.Bind([&] { ++timeouts; });
    world.RunFor(6);
    check.StartWaitingRemote();
    world.RunFor(4.9f);
    EXPECT_EQ(timeouts, 0);
    world.RunFor(6);
    EXPECT_EQ(timeouts, 1);
    EXPECT_THAT(Errors(), ElementsAre("Wait Remote Param is Timeout"));
}

TEST_F(StartupSteps, AStarterIsAChosenHeroThatIsStillOwned) {
    UserGameModel& profile = LoadProfile();
    const auto hasStarter = [&] {
        bool answer = false;
        CreateObject("Check").Add<CheckStarterHero>().eventAlreadyStarter.Bind([&] { answer = true; });
        world.Step();
        return answer;
    };
    profile.isSelectStarter = true;
    profile.AddItem("TagloSlash", 1);
    EXPECT_FALSE(hasStarter());
    profile.AddItem("Taglo", 1);
    EXPECT_TRUE(hasStarter());

    auto& teams = CreateObject("Teams").Add<CheckAndCreateDefaultTeam>();
    world.log.Clear();
    teams.CheckPlayerTeam();
    teams.CheckPlayerTeam();
    EXPECT_THAT(world.log.Lines(LogLevel::Info),
                ElementsAre("Create Default Team for BRAWL", "Create Default Team for STANDARD",
                            "Create Default Team for STORY", "Create Default Team for ARENA"));
}

class Ads : public WorldTest {
protected:
    Scrimo3Main& Start(bool hasAds) {
        TheServices().settings.ads.enabled = hasAds;
        LoadProfile();
        TheServices().analytics.eventReported.Bind([this](const AnalyticsEvent& event) {
            placements.push_back(std::get<std::string>(event.parameters.at("placement")));
        });
        return Scrimo3Main::Instance();
    }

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
    EXPECT_TRUE(main.isInterstitialDone);
    EXPECT_THAT(placements, IsEmpty());
}

TEST_F(Ads, AnInterstitialIsReplacedWhenClosedButNotWhenFollowed) {
    Scrimo3Main& main = Start(true);
    main.ShowIntersitial();
    Watch(1);
    EXPECT_TRUE(main.isInterstitialDone);

    main.ShowIntersitial();
    EXPECT_FALSE(main.isInterstitialDone);
    main.interstitialAd->eventLeavingApplication.Raise();
    EXPECT_TRUE(main.isInterstitialDone);
    Watch(1);
    main.ShowIntersitial();
    EXPECT_THAT(placements, ElementsAre("Interstitial", "Interstitial"));
}

TEST_F(Ads, OnlyAFinishedVideoGivesStamina) {
    Scrimo3Main& main = Start(true);
    for (const auto& [seconds, stamina] : {std::pair{1.0f, 5}, {4.0f, 8}, {4.0f, 11}}) {
        main.ShowStaminaRefillRewardVideo();
        Watch(seconds);
        EXPECT_EQ(TheProfile().stamina.currentQuantity(), stamina);
    }
    EXPECT_THAT(placements, testing::Each("RefillStamina"));
}

} // namespace
} // namespace scrimo
