/*
 * Looks steps up by name and holds those that move time, scenes, fighters and stored values. Each
 * step reads its words from Arguments in the order they are written, so the order of the reads is
 * the syntax of the step. Steps that wait hand a condition, a limit and a failure text to the
 * driver's RunUntil, and bad input throws StepError.
 */
#include "drive/steps.h"

#include "drive/battle_state.h"

#include "engine/animation/animator.h"
#include "fighters/player_control.h"
#include "services/services.h"

namespace scrimo::drive {
namespace {

// In seconds, like the Duration() it stands in for.
constexpr float defaultLimit = 30;

void WaitSeconds(Driver& driver, Arguments& arguments) { driver.GetWorld().RunFor(arguments.Duration()); }

/// As a phone or a hidden window does: the game pauses, and frames and the clock go on until it comes back.
void SendToBackground(Driver& driver, Arguments& arguments) {
    const float seconds = arguments.Duration();
    World& world = driver.GetWorld();
    world.SetPaused(true);
    world.RunFor(seconds);
    world.SetPaused(false);
}

// Counts from 0: with two fighters, 0 and 1 are accepted and 2 throws. The index is checked while
// still signed, since the cast would turn -1 into a huge number.
PlayerControl& ReadFighter(Arguments& arguments) {
    const auto& fighters = PlayerControl::listAllPlayer();
    const int index = ToInt(arguments.Number("the fighter's number"));
    if (index < 0 || index >= std::ssize(fighters)) {
        throw StepError(fmt::format("there is no fighter {}", index));
    }
    return *fighters[static_cast<std::size_t>(index)];
}

void PlaceFighter(Driver&, Arguments& arguments) {
    PlayerControl& fighter = ReadFighter(arguments);
    // Read in a statement of its own, because C++ leaves the order of evaluation of call arguments
    // open, and x and z could change places.
    const double x = arguments.Number("x");
    const Vec3 position(x, 0, arguments.Number("z"));
    fighter.Object().SetPosition(position);
    // The negated position points from the fighter to the origin: placed at x 3, z 0, it is given
    // (-3, 0, 0).
    fighter.DoSetFacingDirection(-position);
}

void RunUntil(Driver& driver, Arguments& arguments) {
    World& world = driver.GetWorld();
    // The limit is the last, optional argument. It is read only when this lambda is called, so
    // each branch must first take its own words, or one of them would be read as the limit.
    const auto runUntil = [&](const std::string& failure, const std::function<bool()>& condition) {
        driver.RunUntil(condition, arguments.IsEmpty() ? defaultLimit : arguments.Duration(), failure);
    };

    const std::string subject = arguments.Word("what to wait for");
    if (subject == "scene") {
        const std::string name = arguments.Word("the scene");
        runUntil("the scene is not " + name, [&] { return world.scenes.Active().Name() == name; });
    } else if (subject == "text") {
        const std::string text = arguments.Word("the text");
        runUntil(fmt::format("no label says '{}'", text), [&] { return IsTextVisible(text); });
    } else if (subject == "state") {
        // `until state 0 Idle 5` takes the fighter's number first, then the state, and waits up to
        // 5 seconds for "Base Layer.Idle". The condition tests the handle each time, so an empty
        // one counts as not there yet.
        const Handle animator = ReadFighter(arguments).animator;
        const std::string state = "Base Layer." + arguments.Word("the state");
        runUntil("the fighter is not in " + state, [&] { return animator && animator->CurrentStateName() == state; });
    } else if (subject == "end") {
        runUntil("the battle has not ended", BattleState::HasEnded);
    } else {
        throw StepError(fmt::format("cannot wait for '{}'", subject));
    }
}

void LoadScene(Driver& driver, Arguments& arguments) {
    World& world = driver.GetWorld();
    const std::string name = arguments.Word("the scene");
    // Checked first, so that a misspelt name fails at once and not after the waits below.
    if (!world.scenes.IsDefined(name)) {
        throw StepError(fmt::format("there is no scene '{}'", name));
    }
    // A start-up that is cut short leaves the game without a profile.
    driver.RunUntil([&] { return world.Frame() > 0 && world.scenes.Active().Name() != "Init"; }, defaultLimit,
                    "the start-up has not ended");
    world.scenes.Load(name);
    // When the scene asked for is already active, its name cannot tell the old one from the
    // reloaded one, so a frame is run before the name is looked at.
    world.Step();
    driver.RunUntil([&] { return world.scenes.Active().Name() == name; }, defaultLimit, "the scene is not " + name);
}

void MoveClock(Driver& driver, Arguments& arguments) {
    driver.GetWorld().wallClock.Move(arguments.Number("a number of seconds"));
}

void SetPreference(Driver& /*driver*/, Arguments& arguments) {
    Preferences& preferences = TheServices().preferences;
    const std::string key = arguments.Word("the key");
    // The key's prefix picks the stored type, and case counts. Any other key holds text: `pref
    // Level 3` stores "3", not a number.
    if (key.starts_with("Int")) {
        preferences.SetInt(key, ToInt(arguments.Number("a number")));
    } else if (key.starts_with("Volume")) {
        preferences.SetFloat(key, static_cast<float>(arguments.Number("a number")));
    } else {
        preferences.SetString(key, arguments.Rest());
    }
}

void SetCloudVariable(Driver& /*driver*/, Arguments& arguments) {
    CloudSave& cloud = TheServices().cloud;
    const std::string name = arguments.Word("the key");
    // Kept as text even when it looks like a number. Save comes after the change, so that it
    // covers the new value.
    cloud.SetString(name, arguments.Rest());
    cloud.Save();
}

// A new step needs an entry here, and a declaration in steps.h if it is defined elsewhere. Names
// must differ, as FindStep stops at the first match.
constexpr std::pair<std::string_view, Step> steps[] = {
    {"clock", MoveClock},  {"cloud", SetCloudVariable}, {"pref", SetPreference},
    {"expect", Expect},    {"scene", LoadScene},        {"background", SendToBackground},
    {"state", PrintState}, {"until", RunUntil},         {"wait", WaitSeconds},
    {"tap", Tap},          {"monkey", RunMonkey},       {"shot", SaveShot},
    {"key", PressKey},     {"hold", HoldKey},           {"release", ReleaseKey},
    {"type", TypeText},    {"place", PlaceFighter},     {"pad", WorkPad},
};

} // namespace

Step FindStep(std::string_view name) {
    for (const auto& [stepName, step] : steps) {
        if (stepName == name) {
            return step;
        }
    }
    return nullptr;
}

} // namespace scrimo::drive
