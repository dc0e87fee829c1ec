/*
 * Drives battles and menus by script and checks the names of the sounds that are played. The
 * fixture listens to the audio's event and gathers the names in a set, which HeardDuring empties
 * before its script and returns after it. Whatever a test prepares through the driver beforehand
 * therefore does not count.
 */
#include "core/tables/character_lookup.h"
#include "engine/audio/audio.h"
#include "support/battle_test.h"

#include <set>

namespace scrimo {
namespace {

using testing::Contains;

class Feedback : public BattleTest {
protected:
    Feedback() {
        PerWorld<Audio>().eventSoundPlayed.Bind([this](std::string_view sound) { heard.emplace(sound); });
    }

    std::set<std::string> HeardDuring(const std::string& script) {
        heard.clear();
        driver.Run(script);
        return heard;
    }

    // Being a set, it tells neither how often a sound was played nor in which order.
    std::set<std::string> heard;
};

TEST_F(Feedback, EverySkillIsHeard) {
    driver.Run("scene DevRoster\nwait 1");
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        driver.Run("tap " + hero.name + "\nwait 3");
        EXPECT_THAT(HeardDuring("key U\nwait 4"), Contains("sfx_" + hero.skill1Id));
        EXPECT_THAT(HeardDuring("key I\nwait 4"), Contains("sfx_" + hero.skill2Id));
    }
}

TEST_F(Feedback, EveryMoveIsHeard) {
    Begin("DeathMatchDuo");
    // The order matters: the last J is a throw because the move before it picked something up,
    // while the first J is a light blow.
    const std::pair<const char*, std::vector<const char*>> moves[] = {
        {"key Space", {"sfx_jump", "sfx_land"}},
        {"key J", {"sfx_swingLight", "sfx_hitLight"}},
        {"key K", {"sfx_swingHeavy", "sfx_hitHeavy"}},
        {"hold \"Keypad 3\"\nwait 0.3\nkey J", {"sfx_guard"}},
        {"key \"Left Shift\"", {"sfx_roll"}},
        {"place 0 -1 3\nhold D\nwait 0.1\nrelease D\nwait 0.2\nkey E", {"sfx_pickup"}},
        {"key J", {"sfx_throw"}},
    };
    for (const auto& [keys, sounds] : moves) {
        driver.Run("place 0 0 0\nplace 1 1.1 0\nwait 1");
        // Other sounds may be heard as well; only the listed ones are required.
        EXPECT_THAT(HeardDuring(std::string(keys) + "\nwait 2"), testing::IsSupersetOf(sounds)) << keys;
    }
}

TEST_F(Feedback, MenusAreHeardByKeysToo) {
    driver.Run("key Return\nwait 0.2");
    EXPECT_THAT(HeardDuring("key Right\nwait 0.2"), Contains("sfx_select"));
    EXPECT_THAT(HeardDuring("key Return\nwait 0.2"), Contains("sfx_clickBeep"));
    // With no key pressed, a sound that goes on repeating by itself fails here.
    EXPECT_THAT(HeardDuring("wait 1"), testing::IsEmpty());
}

TEST_F(Feedback, ADeathMatchEndsWithTheFanfareOfTheHuman) {
    for (const bool humanWins : {true, false}) {
        HandOver({Slot("Player1", "Pelorin", 0), Slot("AI", "Korvu", 1)});
        const auto& logic = Begin("DeathMatch");
        for (int life = 0; life < 5 && !logic.isGameEnd; ++life) {
            // The fighter named first loses the life: number 1, the AI, when the human is to win.
            KnockOut(Fighter(humanWins ? 1 : 0), Fighter(humanWins ? 0 : 1));
            driver.Run("wait 0.1");
        }
        const auto ending = HeardDuring("until text Results");
        EXPECT_EQ(ending.contains("sfx_victory"), humanWins);
        EXPECT_EQ(ending.contains("sfx_defeat"), !humanWins);
    }
}

} // namespace
} // namespace scrimo
