#pragma once

#include "drive/arguments.h"
#include "engine/scene/world.h"
#include "services/storage/temporary_folder.h"

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

namespace scrimo::drive {

struct DriverOptions {
    std::uint64_t seed = 1;
    std::string dataFolder; ///< Empty for a fresh temporary one.
    std::string settingsFile;
    int width = 1280;
    int height = 720;
    LogLevel printFrom = LogLevel::Info;
};

/// The whole game without a window, worked by the steps of a script (docs/driver.md). Tests that need more than a
/// script can say use it directly.
class Driver {
public:
    explicit Driver(DriverOptions options = {});

    /// Runs lines until one fails, with a `StepError` that reads "NAME:LINE: reason".
    void Run(std::istream& script, const std::string& name);
    void Run(const std::string& script);
    /// Ends the game as a player would.
    void Quit() { world_.Quit(); }

    World& GetWorld() { return world_; }
    const DriverOptions& Options() const { return options_; }
    nlohmann::ordered_json State();

    /// Runs frames until the condition holds, and fails if it does not within the limit.
    void RunUntil(const std::function<bool()>& condition, float limitSeconds, const std::string& failure);

private:
    void RunLine(std::string_view line);

    DriverOptions options_;
    TemporaryFolder scratch_;
    World world_;
};

} // namespace scrimo::drive
