/*
 * Checks the services that a game starts with: settings files, the cloud save, remote values, the
 * analytics file and advertisements. ServicesTest starts them in a world of its own over one
 * temporary folder, so a further Restart within a test plays the next run of the game on the files
 * that the run before left. Cloud, remote and ad events are awaited by binding a handler, making
 * the request and then stepping the world. AdsTest instead keeps one world and its services for
 * the whole test.
 */
#include "services/services.h"

#include "engine/files/own_file.h"
#include "services/stand_ins/analytics_file.h"
#include "services/storage/temporary_folder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServicesTest : public testing::Test {
protected:
    std::string Write(const char* name, const std::string& text) const {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }

    // The emplace destroys the world of the call before, so nothing taken from an earlier Restart
    // may be used after the next one.
    Services& Restart(const std::string& settingsFile = {}) {
        world.emplace();
        return InstallServices(*world, {.dataFolder = folder.Path(), .settingsFile = settingsFile});
    }

    // Declared before the world, and so destroyed after it: the folder is still there while the
    // world and its services go down.
    TemporaryFolder folder;
    std::optional<World> world;
};

// Three sources meet here: the given file turns port 1 into 2, the host comes from settings.yaml,
// which alone names it, and the pass phrase, named in neither file, stays the default.
TEST_F(ServicesTest, LaterSettingsFilesOverrideSingleKeys) {
    Write("settings.yaml", "hub: {host: near, port: 1}\nads: {enabled: false}");
    const Settings& settings = Restart(Write("given.yaml", "hub: {port: 2}")).settings;
    EXPECT_EQ(settings.hub.host, "near");
    EXPECT_EQ(settings.hub.port, 2);
    EXPECT_EQ(settings.hub.passPhrase, Settings::Defaults().hub.passPhrase);
    EXPECT_FALSE(settings.ads.enabled);
}

// A zero must not be taken for a key that was left out, which would bring back the defaults of 16
// and 60.
TEST_F(ServicesTest, AHubsLimitsTakeZero) {
    EXPECT_EQ(Restart().settings.hub.connectionsPerAddress, 16);
    EXPECT_EQ(Restart().settings.hub.idleSeconds, 60);
    const Settings& settings = Restart(Write("given.yaml", "hub: {connectionsPerAddress: 0, idleSeconds: 0}")).settings;
    EXPECT_EQ(settings.hub.connectionsPerAddress, 0);
    EXPECT_EQ(settings.hub.idleSeconds, 0);
}

TEST_F(ServicesTest, ABadSettingsFileIsNamedWithLineAndReason) {
    for (const auto& [text, complaint] :
         {std::pair{"hub:\n  port: 70000", "bad.yaml:2: a port is"},
          {"hub:\n  hots: a", "bad.yaml:2: unknown key 'hots'"},
          {"\n\ncloud: {passPhrase: ''}", "bad.yaml:3: 'passPhrase' must not be empty"},
          {"ads: {enabled: maybe}", "bad.yaml:1: 'maybe'"},
          {"hub: {connectionsPerAddress: -1}", "bad.yaml:1: 'connectionsPerAddress' is"},
          {"hub: {idleSeconds: -1}", "bad.yaml:1: 'idleSeconds' is a number from 0"},
          {"hub: [", "bad.yaml:1:"}}) {
        const std::string file = Write("bad.yaml", text);
        EXPECT_THAT([&] { Restart(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST_F(ServicesTest, SavedDataOrSettingsThatAreALinkOrAFifoStopTheStartWithALineThatSaysSoAndAreLeftAsTheyAre) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path target = elsewhere.Path() / "target";
    for (const char* name : {"scrimo.db", "scrimo.db-wal", "scrimo.db.restored", "settings.yaml"}) {
        for (const bool isLink : {true, false}) {
            SCOPED_TRACE(std::string(name) + (isLink ? " as a link" : " as a FIFO"));
            const std::string kind = isLink ? "a symbolic link" : "a FIFO";
            const std::filesystem::path file = folder.Path() / name;
            // A start tried for an earlier name may have made this file, and neither
            // create_symlink nor mkfifo replaces one that exists.
            std::filesystem::remove(file);
            // Written anew for each case, so that a start that wrote through the link would show
            // in the comparison below.
            std::ofstream(target) << "not the game's";
            if (isLink) {
                std::filesystem::create_symlink(target, file);
            } else {
                // Opening a FIFO for reading waits until somebody writes to it, so a start that
                // opened the file before looking at its kind would hang here instead of throwing.
                ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
            }
            EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                HasSubstr(file.string()), HasSubstr(kind + ", not a regular file"))));
            EXPECT_EQ(NotARegularFile(file), kind);
            std::ifstream kept(target);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not the game's");
            std::filesystem::remove(file);
        }
    }
}

TEST_F(ServicesTest, TheCloudAnswersLaterAndKeepsWhatWasSaved) {
    CloudSave& cloud = Restart().cloud;
    int answers = 0;
    cloud.eventInitialized.Bind([&] { ++answers; });
    cloud.Initialize();
    // Initialize must not call the handler from within itself; the answer comes with the steps
    // below.
    EXPECT_EQ(answers, 0);
    cloud.SetString("gameData", "saved");
    cloud.Save();
    // Set after the last Save, so this run reads it back, but the next run finds "saved".
    cloud.SetString("gameData", "only set");
    world->Step(2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(cloud.GetString("gameData"), "only set");
    EXPECT_EQ(Restart().cloud.GetString("gameData"), "saved");
}

// The fallback of 100 stands in for a text, for 1e99 and for broken JSON. That the second price is
// 100 and not 150 shows that a fetch drops the values of the one before.
TEST_F(ServicesTest, EachFetchReplacesTheRemoteValues) {
    RemoteValues& remote = Restart().remote;
    std::vector<int> prices;
    remote.eventUpdated.Bind([&] { prices.push_back(remote.GetInt("Price", 100)); });
    for (const char* text : {R"({"Price": 150})", R"({"Price": "free"})", R"({"Price": 1e99})", "{broken"}) {
        Write("tuning.json", text);
        remote.Fetch();
        world->Step();
    }
    EXPECT_THAT(prices, ElementsAre(150, 100, 100, 100)) << "a number beyond an int is no price";
}

TEST_F(ServicesTest, AnalyticsKeepsItsLatestLinesWithinTheLimit) {
    const Analytics& analytics = Restart().analytics;
    const auto path = folder.Path() / "analytics.jsonl";
    for (int level = 1; level <= 400; ++level) {
        // The padding makes each line longer than 1000 bytes, so the 400 lines come to more than
        // 400 kB and pass the limit on the way.
        analytics.LevelFail("Arcade", level, {{"padding", std::string(1000, 'x')}});
        if (level == 300) {
            // Once, at about 250, the file has reached the limit: what it held from about 125 on is still there.
            std::ifstream kept(path);
            // Lines from about 125 to 300 make some 175, hence the bound of 150; a file emptied at
            // the limit would hold only about 50.
            EXPECT_GT(std::count(std::istreambuf_iterator<char>(kept), {}, '\n'), 150) << "the newer half is kept";
        }
    }
    analytics.LevelUp("Player", 7);

    EXPECT_LE(std::filesystem::file_size(path), analyticsFileLimit);
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line); lines.push_back(line)) {
        ASSERT_THAT(line, testing::StartsWith("{\"time\":"));
    }
    EXPECT_THAT(lines.end()[-2], testing::HasSubstr(R"("event":"LevelFail","parameters":{"index":400,)"));
    EXPECT_THAT(lines.back(), testing::EndsWith(R"("event":"LevelUp","parameters":{"index":7,"name":"Player"}})"));
}

class AdsTest : public testing::Test {
protected:
    // Dismisses the ad after the given time, then steps once more so that handlers waiting for the
    // next step are called before the test looks.
    void Watch(float seconds) {
        world.RunFor(seconds);
        services.houseAd.Dismiss();
        world.Step();
    }

    World world;
    Services& services = InstallServices(world, {});
};

// The second show is refused while the first video is on the screen. Dismissed 0.1 seconds early,
// the first counts as skipped; the second runs its full countdown and is finished. The third loses
// its owner while it plays, so its callback is not called and two results remain.
TEST_F(AdsTest, AVideoPaysOnlyAfterItsCountdownAndOnlyALivingOwner) {
    std::vector<ShowResult> results;
    std::optional<Entity> owner(std::in_place);
    const auto show = [&] { return services.videos.Show(*owner, "Test", [&](ShowResult r) { results.push_back(r); }); };

    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
    Watch(HouseAd::countdownSeconds - 0.1f);
    show();
    Watch(HouseAd::countdownSeconds);
    show();
    owner.emplace();
    Watch(HouseAd::countdownSeconds);
    EXPECT_THAT(results, ElementsAre(ShowResult::Skipped, ShowResult::Finished));

    services.settings.ads.enabled = false;
    EXPECT_FALSE(show());
}

TEST_F(AdsTest, NetworkAdsAreLoadedShownOnceAndClosed) {
    std::string heard;
    services.adNetwork.Initialize("app");
    Ad& video = services.adNetwork.RewardedVideo();
    video.eventLoaded.Bind([&] { heard += "loaded "; });
    video.eventFailedToLoad.Bind([&] { heard += "failed "; });
    video.eventRewarded.Bind([&] { heard += "rewarded "; });
    video.eventClosed.Bind([&] { heard += "closed "; });
    auto interstitial = services.adNetwork.MakeInterstitial();
    // The handler destroys the very ad that calls it, so a null pointer at the end proves that the
    // close was heard.
    interstitial->eventClosed.Bind([&] { interstitial.reset(); });
    interstitial->Load("unit");
    video.Load("unit");
    world.Step();

    video.Show();
    interstitial->Show(); // The screen is taken, yet whoever waits for its end must hear of it.
    Watch(HouseAd::countdownSeconds);
    EXPECT_EQ(interstitial, nullptr);
    // One load is good for one showing: after it the video has to be loaded again.
    EXPECT_FALSE(video.IsLoaded());

    services.settings.ads.enabled = false;
    video.Load("unit");
    world.Step();
    // The last word comes from the load made with ads turned off, which reports a failure rather
    // than staying silent.
    EXPECT_EQ(heard, "loaded rewarded closed failed ");
}

} // namespace
} // namespace scrimo
