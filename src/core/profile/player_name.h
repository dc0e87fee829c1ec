#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scrimo {

/// In characters as a reader sees them.
inline constexpr std::size_t longestName = 12;
/// In bytes: the longest text that a team may carry, and so the longest name that another game takes.
inline constexpr std::size_t longestNameBytes = 64;

/// The name that the game gives a new player.
std::string NewPlayerName(int number);

/// Every name, the player's own and those of other players, is shown as this reads it: only the characters that
/// show (letters, the marks on them, digits, punctuation and symbols, less the few that a name may not hold, and
/// the joiners and single spaces between them), cut after whole characters as a reader sees them, at most
/// `longestName` of them in at most `longestNameBytes` bytes. When nothing in it shows, it reads as a new player's
/// name, the same one for the same text.
std::string ShownName(std::string_view name);

/// Whether a name being typed may take the character at that place: one that can show in a name, within its length.
bool FitsInName(std::string_view name, std::size_t place, char32_t character);

} // namespace scrimo
