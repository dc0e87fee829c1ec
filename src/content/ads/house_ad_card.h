#pragma once

namespace scrimo {

/// Adds the object that shows the house ad over any scene, for as long as the world lasts.
void AddHouseAdCard();

} // namespace scrimo
