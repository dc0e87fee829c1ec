#pragma once

#include <array>

namespace scrimo {

/// The names of the three difficulties of a ranked ticket or an arcade run, as the player sees them.
inline constexpr std::array tierNames{"Easy", "Normal", "Hard"};

} // namespace scrimo
