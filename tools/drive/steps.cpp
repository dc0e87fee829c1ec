#include "drive/steps.h"

namespace scrimo::drive {
namespace {

constexpr float defaultLimit = 30;

void WaitSeconds(Driver& driver, Arguments& arguments) { driver.GetWorld().RunFor(arguments.Duration()); }

void RunUntil(Driver& driver, Arguments& arguments) {
    World& world = driver.GetWorld();
    const auto runUntil = [&](const std::string& failure, const std::function<bool()>& condition) {
        driver.RunUntil(condition, arguments.IsEmpty() ? defaultLimit : arguments.Duration(), failure);
    };

    const std::string subject = arguments.Word("what to wait for");
    if (subject == "scene") {
        const std::string name = arguments.Word("the scene");
        runUntil("the scene is not " + name, [&] { return world.scenes.Active().Name() == name; });
    } else {
        throw StepError(fmt::format("cannot wait for '{}'", subject));
    }
}

void LoadScene(Driver& driver, Arguments& arguments) {
    World& world = driver.GetWorld();
    const std::string name = arguments.Word("the scene");
    if (!world.scenes.IsDefined(name)) {
        throw StepError(fmt::format("there is no scene '{}'", name));
    }
    world.scenes.Load(name);
    world.Step();
    driver.RunUntil([&] { return world.scenes.Active().Name() == name; }, defaultLimit, "the scene is not " + name);
}

void MoveClock(Driver& driver, Arguments& arguments) {
    driver.GetWorld().wallClock.Move(arguments.Number("a number of seconds"));
}

constexpr std::pair<std::string_view, Step> steps[] = {
    {"clock", MoveClock},  {"expect", Expect},  {"scene", LoadScene},
    {"state", PrintState}, {"until", RunUntil}, {"wait", WaitSeconds},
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
