#include "services/storage/temporary_folder.h"
#include "support/hub_program.h"
#include "support/sample_team.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using HubProgramTest = WorldTest;

TEST_F(HubProgramTest, StaysUpAndServesWhileIdleSocketsCrowdInPastItsLimitOfOpenFiles) {
    constexpr rlim_t softLimit = 100;
    constexpr rlim_t hardLimit = 400;
    constexpr std::size_t idleCount = 600;
    if (!AllowOpenFiles(idleCount + 200)) {
        GTEST_SKIP() << "This test needs " << idleCount + 200 << " open files";
    }
    // A copy of the program with assets of its own, whose tables go once it serves, under a low limit of open files
    // that it may raise.
    TemporaryFolder folder;
    fs::copy_file(HubProgram::Beside("scrimo-hub"), folder.Path() / "scrimo-hub");
    fs::copy(AssetPath(""), folder.Path() / "assets", fs::copy_options::recursive);
    HubProgram hub({.program = folder.Path() / "scrimo-hub", .openFiles = rlimit{softLimit, hardLimit}});
    ASSERT_NE(hub.Port(), 0) << hub.Log();
    EXPECT_EQ(hub.OpenFileLimit(), hardLimit);

    Network network;
    GreetedPlayer ada(network, hub.Address());
    ASSERT_TRUE(ada.IsGreeted()) << hub.Log();
    fs::remove_all(folder.Path() / "assets" / "tables");

    // More than it may open, from enough machines that none is over its own limit.
    IdleSockets idle;
    idle.Open(hub.Port(), idleCount, 15);
    ASSERT_EQ(idle.Count(), idleCount);
    // Until it has taken what it will, and says so.
    const std::string waiting = "Connections wait while fewer than";
    const auto start = std::chrono::steady_clock::now();
    while (hub.Log().find(waiting) == std::string::npos && std::chrono::steady_clock::now() - start < 1min) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_THAT(hub.Log(), testing::HasSubstr(waiting));
    const std::size_t held = hub.OpenDescriptors();
    EXPECT_GT(held, softLimit) << "It took no more than its soft limit";
    EXPECT_LE(held + descriptorsKeptFree, hardLimit) << "It left itself no room";

    const std::optional<TeamModel> rival = ada.Match(SampleTeam("Ada"));
    ASSERT_TRUE(rival) << hub.Log();
    EXPECT_THAT(rival->playerId, testing::StartsWith("house:"));

    idle.CloseAll();
    GreetedPlayer bo(network, hub.Address());
    ASSERT_TRUE(bo.IsGreeted()) << hub.Log();
    EXPECT_EQ(bo.Match(SampleTeam("Bo")).value_or(TeamModel{}).playerName, "Ada");
    EXPECT_EQ(hub.Stop(), 0) << hub.Log();
}

} // namespace
} // namespace scrimo
