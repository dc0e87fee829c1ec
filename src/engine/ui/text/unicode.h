#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace scrimo {

/// How a character shows in a line of text.
enum class Showing {
    Alone,   ///< A letter, digit, punctuation or symbol: it has a shape of its own.
    OnBase,  ///< A mark, drawn on the character before it.
    Joining, ///< A zero-width joiner or non-joiner, seen only in how its neighbours are drawn.
    Never,   ///< Spaces, controls, formats, unassigned and private characters, and those drawn as nothing.
};

Showing HowItShows(char32_t character);

/// Where each character as a reader sees it (an extended grapheme cluster) ends, in code points from the start.
std::vector<std::size_t> GraphemeEnds(std::u32string_view text);

} // namespace scrimo
