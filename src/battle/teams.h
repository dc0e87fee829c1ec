#pragma once

/// The two sides of every mode but the death match, which may have more.
namespace scrimo::teams {

inline constexpr int player = 0;
inline constexpr int enemy = 1;

} // namespace scrimo::teams
