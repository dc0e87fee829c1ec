#pragma once

#include "engine/time/wall_clock.h"

#include <string>

namespace scrimo {

/// Who the player of this device is to the team hub.
struct UserCredential {
    std::string UserId{};
    std::string MachineId{};
    WallTime dt{}; ///< when this record was made; not stored
};

} // namespace scrimo
