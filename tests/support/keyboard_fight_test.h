#pragma once

#include "content/fighters/battle_time.h"
#include "engine/input/input.h"
#include "fighters/input/simple_input.h"
#include "support/fight_test.h"

namespace scrimo {

/// The first player's keys steer `hero`, who faces `rival` within reach. Hits stop time as they do in a battle.
class KeyboardFightTest : public FightTest {
protected:
    KeyboardFightTest() {
        reader.playerControl = hero;
        world.RunFor(hero.rollCooldown);
    }

    void Hold(const std::string& key) { world.Get<Input>().Post(KeyEvent{key, true}); }
    void Release(const std::string& key) { world.Get<Input>().Post(KeyEvent{key, false}); }
    /// Holds the key for one frame, and then runs some more.
    void Press(const std::string& key, int framesAfter = 1) {
        Hold(key);
        world.Step();
        Release(key);
        world.Step(framesAfter);
    }

    PlayerControl& hero = Enter({.team = 0, .isHuman = true});
    PlayerControl& rival = Enter({.hero = "Oskri", .team = 1, .position = {1.1f, 0, 0}, .facing = -1});
    SimpleInput& reader = CreateObject("Reader").Add<SimpleInput>();
    WitchTime& witchTime = AddBattleTime(CreateObject("Time"));
};

} // namespace scrimo
