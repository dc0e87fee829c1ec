/*
 * Runs the cloud agent against a loopback server and checks what it posts, logs and keeps in the
 * preferences. The agent takes its port and key from the shared service settings, so the fixture
 * points the port at its own server. Canned answers must be set before RunAgent, which creates an
 * agent and steps the world until a given line is logged.
 */
#include "online/cloud_agent.h"

#include "core/records/stored_form.h"
#include "online/packets.h"
#include "services/loopback_server.h"
#include "services/services.h"
#include "support/sample_team.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

class CloudAgentTest : public WorldTest {
protected:
    // Members are initialised before this body runs, so the server already listens and its port is
    // known.
    CloudAgentTest() { services.settings.agent.port = server.Port(); }

    /// Enables an agent and runs until its posts are answered; the gets, which went first, are then done too.
    CloudAgent& RunAgent(const char* lastLine) {
        // Without this, a second call in one test would end its wait on the line logged by the
        // first.
        world.log.Clear();
        CloudAgent& agent = CreateObject("Agent").Add<CloudAgent>();
        EXPECT_TRUE(Eventually([&] {
            world.Step();
            return world.log.Contains(LogLevel::Info, lastLine);
        }));
        world.Step(10);
        return agent;
    }

    Services& services = TheServices();
    const std::string key = services.settings.agent.key;
    LoopbackServer server{services.network};
};

TEST_F(CloudAgentTest, ItsCipherGivesNoneForABadKeyOrText) {
    EXPECT_EQ(CloudAgent::Decrypt(CloudAgent::Encrypt("", key).value(), key), "");
    EXPECT_FALSE(CloudAgent::Encrypt("text", "short key"));
    EXPECT_FALSE(CloudAgent::Decrypt("not Base64!", key));
}

TEST_F(CloudAgentTest, MakesAllFourRequests) {
    const std::string opponent = ToJson(SampleTeam("Ada"));
    // The answer is enciphered with the agent's own key, so "id-42" comes out only if the agent
    // deciphers it.
    server.answers["/uuid"].body = CloudAgent::Encrypt("id-42", key).value();
    server.answers["/agent"].status = 201;
    // The leading space makes the body differ from the stored form, which shows that the record is
    // written anew and not copied.
    server.answers["/team"].body = " " + opponent;
    services.preferences.SetString("StrPlayerTeam", "{mine}");

    EXPECT_EQ(RunAgent("Finished Team Sending200").recvDecryptedMessage, "id-42");
    EXPECT_TRUE(world.log.Contains(LogLevel::Info, "Finished Sending201"));
    // The preference keeps the message as it came, still enciphered.
    EXPECT_EQ(services.preferences.GetString("RecvMessage"), server.answers["/uuid"].body);
    EXPECT_EQ(services.preferences.GetString("StrOpponentTeam"), opponent);
    const std::string greeting = CloudAgent::Encrypt("Hello 06/16/2025 12:00:00", key).value();
    for (const std::string& body : {std::string("message=%7Bmine%7D"), "message=" + PercentEncode(greeting)}) {
        EXPECT_THAT(server.requests, testing::Contains(testing::Field(&HttpRequest::body, body)));
    }
}

TEST_F(CloudAgentTest, StoresNoFailedOrUnplayableDownload) {
    // The body is a playable team, so only the status can be the reason to drop it.
    server.answers["/team"] = {.status = 500, .body = ToJson(SampleTeam("Ada"))};
    RunAgent("HTTP status 500");
    server.answers["/team"] = {.body = ToJson(TeamModel{})};
    RunAgent("Finished Team Sending");
    EXPECT_FALSE(services.preferences.Has("StrOpponentTeam"));
}

TEST_F(CloudAgentTest, StoresADownloadBeyondTheTopCardLevelWithinIt) {
    TeamModel mighty = SampleTeam("Ada");
    mighty.listCharacter[0].level = 999;
    server.answers["/team"].body = ToJson(mighty);
    RunAgent("Finished Team Sending");
    mighty.listCharacter[0].level = 30;
    EXPECT_EQ(services.preferences.GetString("StrOpponentTeam"), ToJson(mighty));
}

TEST_F(CloudAgentTest, StoresADownloadInTheGamesOwnFormWithoutWhatElseCameWithIt) {
    const std::string team = ToJson(SampleTeam("Ada"));
    // Drops the closing brace and adds one more member, so the text stays valid JSON with a long
    // part that no team has.
    const std::string padded = team.substr(0, team.size() - 1) + R"(,"note":")" + std::string(40'000, 'x') + "\"}";
    for (const std::string& body : {padded, " " + team + " "}) {
        server.answers["/team"].body = body;
        RunAgent("Finished Team Sending");
        EXPECT_EQ(services.preferences.GetString("StrOpponentTeam"), team);
    }
}

TEST_F(CloudAgentTest, AHeroPackageIsOneFormFieldWithItsTimeSinceTheYearOne) {
    // The time counts units of 100 nanoseconds: 638856720000000000 is 739417.5 days, which is noon
    // on 16 June 2025.
    PackageHeroes package;
    package.uid = "u";
    EXPECT_THAT(package.ToWebForm().fields,
                testing::ElementsAre(testing::Pair(
                    "message", R"({"uid":"u","token":"","time":638856720000000000,"imageId":"","displayName":""})")));
}

} // namespace
} // namespace scrimo
