#pragma once

#include "content/menu/menu_frame.h"
#include "core/records/enums.h"

namespace scrimo {

/// Adds the route that looks for an opponent in that league until it is cancelled. The event is raised a moment after
/// one has been found and stored.
Event<>& AddMatchingScreen(const MenuFrame& menu, std::string path, LeagueName league);

} // namespace scrimo
