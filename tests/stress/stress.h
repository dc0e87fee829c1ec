#pragma once

#include "core/profile/user_account_model.h"
#include "drive/driver.h"
#include "support/rounds.h"

#include <gmock/gmock.h>

namespace scrimo {

/// The whole game on a fixed date, so that a seed plays alike on any day. It prints no info lines.
class StressedGame : public drive::Driver {
public:
    explicit StressedGame(std::uint64_t seed, std::string dataFolder = {});

    const std::string& SceneName() { return GetWorld().scenes.Active().Name(); }
    /// Runs until no change of scene is under way.
    void Settle();
    /// Starts the game anew in the same world, with that text as the saved profile.
    void RestartFrom(std::string stored);
};

/// The profile of somebody who has played for long, with plenty of everything. It needs a game that has started.
UserGameModel RichProfile(Random& random);
/// A profile's JSON in the form in which it is saved.
std::string Enciphered(const std::string& json);

/// From now on a frame throws if it leaves a balance negative, or a fighter not a number or stuck in a move.
void WatchInvariants(World& world);

/// The error lines of the world, without those that the game also logs when all is well.
std::vector<std::string> UnexpectedErrors(const World& world);

} // namespace scrimo
