#include "core/profile/player_name.h"

#include "engine/ui/text/unicode.h"
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <fmt/format.h>

namespace scrimo {
namespace {

constexpr std::u32string_view forbiddenInNames = U"-=!@#$%^&*()_+,./<>?\\ ";
constexpr std::uint32_t newPlayerNumbers = 1000;

bool MayBeInName(char32_t character) {
    return HowItShows(character) != Showing::Never && forbiddenInNames.find(character) == std::u32string_view::npos;
}

/// The characters of the name's first whole graphemes that fit its length.
std::size_t FittingLength(std::u32string_view name) {
    std::size_t fitting = 0;
    std::size_t bytes = 0;
    const std::vector<std::size_t> ends = GraphemeEnds(name);
    for (std::size_t i = 0; i < ends.size() && i < longestName; ++i) {
        bytes += EncodeUtf8(name.substr(fitting, ends[i] - fitting)).size();
        if (bytes > longestNameBytes) {
            break;
        }
        fitting = ends[i];
    }
    return fitting;
}

/// Shows only between two characters that show: a joiner, and the gap between the words of the house's names,
/// which no player can type.
bool IsBetween(char32_t character) { return character == U' ' || HowItShows(character) == Showing::Joining; }

/// A mark needs a character to sit on, and a joiner or a gap one on each side.
std::u32string ThatShow(std::u32string_view name) {
    std::u32string kept;
    for (char32_t character : name) {
        const bool follows = !kept.empty() && !IsBetween(kept.back());
        const auto showing = HowItShows(character);
        const bool isKept = IsBetween(character) ? follows
                                                 : MayBeInName(character) && (showing == Showing::Alone ||
                                                                              (showing == Showing::OnBase && follows));
        if (isKept) {
            kept.push_back(character);
        }
    }
    return kept;
}

void DropTrailingGaps(std::u32string& name) {
    while (!name.empty() && IsBetween(name.back())) {
        name.pop_back();
    }
}

/// FNV-1a: the same text gives the same number on every machine.
std::uint32_t NumberOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

} // namespace

std::string NewPlayerName(int number) { return fmt::format("Player{}", number); }

std::string ShownName(std::string_view name) {
    std::u32string shown = ThatShow(DecodeUtf8(name));
    DropTrailingGaps(shown);
    shown.resize(FittingLength(shown));
    DropTrailingGaps(shown);
    if (shown.empty()) {
        return NewPlayerName(static_cast<int>(NumberOf(name) % newPlayerNumbers));
    }
    return EncodeUtf8(shown);
}

bool FitsInName(std::string_view name, std::size_t place, char32_t character) {
    std::u32string typed = DecodeUtf8(name);
    if (!MayBeInName(character) || place > typed.size()) {
        return false;
    }
    typed.insert(place, 1, character);
    return FittingLength(typed) == typed.size();
}

} // namespace scrimo
