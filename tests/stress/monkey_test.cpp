#include "stress/stress.h"

#include "core/records/admissions.h"
#include "core/records/prefs.h"
#include "fighters/player_control.h"
#include "frontend/router/ui_manager.h"

#include <fmt/ranges.h>

namespace scrimo {
namespace {

/// A monkey's evening with the game. Now and then the clock jumps, the window loses the focus, or a battle is decided.
class Evening {
public:
    explicit Evening(std::uint64_t seed) : game(seed), random(seed) {
        WatchInvariants(world);
        world.scenes.eventLoaded.Bind([this](Scene& scene, LoadMode) { scenes.insert(scene.Name()); });
        world.Schedule(Phase::Layout, [this] { NoteArrivalAtPlay(); });
        game.Run("until scene Menu");
    }

    void BecomeRich() { game.RestartFrom(Enciphered(ToJson(RichProfile(random)))); }

    /// Goes on past the time until it comes back to Play, which shows that it was in no dead end.
    void Play(float seconds) {
        while (lastAtPlay < seconds) {
            ASSERT_LT(monkeyTime - lastAtPlay, longestAway)
                << "a dead end in " << game.SceneName() << UIManager::Instance().CurrentPath();
            Meddle();
            RunMonkey(stretch);
        }
    }

    /// Most scenes of the game are reached by playing, but no button leads to those for development.
    void Visit(const std::string& scene, float seconds) {
        game.Run("scene " + scene);
        RunMonkey(seconds);
    }

    ~Evening() {
        EXPECT_THAT(UnexpectedErrors(world), testing::IsEmpty());
        fmt::print("{:.0f} s of monkey in {:.0f} s of game: {}\n", monkeyTime, world.Time(), fmt::join(scenes, " "));
    }

private:
    static constexpr float stretch = 2;
    static constexpr float longestAway = 600;
    static constexpr float longestWatch = 20;

    void RunMonkey(float seconds) {
        const float start = world.Time();
        game.Run(fmt::format("monkey {}", seconds));
        monkeyTime += world.Time() - start;
    }

    void NoteArrivalAtPlay() {
        const bool isAtPlay = game.SceneName() == "Menu" && UIManager::Instance().CurrentPath().starts_with("/play");
        if (!std::exchange(wasAtPlay, isAtPlay) && isAtPlay) {
            lastAtPlay = monkeyTime;
        }
    }

    void Meddle() {
        constexpr double jumps[] = {600, 4 * 3600, 30 * 3600, -2 * 3600};
        if (random.Chance(0.05f)) {
            world.wallClock.Move(Pick(jumps, random));
        }
        if (random.Chance(0.02f)) {
            world.SetPaused(true);
            world.SetPaused(false);
        }
        if (!PlayerControl::listAllPlayer().empty() && random.Chance(0.5f)) {
            DecideBattle();
        } else if (game.SceneName() == "Menu" && TheProfile().isSelectStarter && random.Chance(0.1f)) {
            HeadForBattle();
        }
    }

    /// Left to itself the monkey seldom gets through the matching, since it cancels whatever it can.
    void HeadForBattle() {
        constexpr const char* modes[] = {"Arcade", "Standard", "Brawl", "Arena", "\"Death Match\""};
        try {
            game.Run(fmt::format("tap PlayTab\nwait 0.5\ntap {}\nwait 0.5\ntap Enter\nuntil scene Team 5",
                                 Pick(modes, random)));
        } catch (const drive::StepError& error) {
            // A dialog is in the way, or the fee is too high. Any other failure is the game's.
            if (!testing::Value(error.what(),
                                testing::ContainsRegex("is covered|nothing on the screen|scene is not"))) {
                throw;
            }
        }
    }

    /// And it gives up every battle long before the end.
    void DecideBattle() {
        const int losers = random.Int(0, 2);
        for (const PlayerControl* fighter : PlayerControl::ListActivePlayer()) {
            if (fighter->hitObject->m_team == losers) {
                fighter->hitObject->m_CurrentHealth = std::min(fighter->hitObject->m_CurrentHealth, 1.0f);
            }
        }
        world.RunUntil([] { return PlayerControl::listAllPlayer().empty(); }, longestWatch);
    }

    StressedGame game;
    World& world = game.GetWorld();
    Random random;
    std::set<std::string> scenes;
    float monkeyTime = 0;
    float lastAtPlay = 0;
    bool wasAtPlay = false;
};

constexpr float eveningSeconds = 120;

TEST(MonkeyStress, FromAFreshProfile) {
    PlayRounds(1, [](std::uint64_t seed) { Evening(seed).Play(eveningSeconds); });
}

TEST(MonkeyStress, FromARichProfile) {
    PlayRounds(1, [](std::uint64_t seed) {
        Evening evening(seed);
        evening.BecomeRich();
        evening.Play(eveningSeconds);
    });
}

TEST(MonkeyStress, InTheDevelopmentScenes) {
    PlayRounds(1, [](std::uint64_t seed) {
        Evening evening(seed);
        // The gallery's Pay button expects a ticket, and takes its fee without looking at the balance.
        prefs::SetRecord(GlobalPrefKey::StrPVPAdmission, PVPAdmission{.bet = {KVCurrency::GOLD, 10}});
        for (const std::string& scene : TheWorld().scenes.DefinedNames()) {
            if (scene.starts_with("Dev")) {
                evening.Visit(scene, 10);
            }
        }
    });
}

} // namespace
} // namespace scrimo
