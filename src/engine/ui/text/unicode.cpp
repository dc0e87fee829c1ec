/*
 * Sorts code points by how they show in a line and splits a text into the units that a reader
 * sees, both with ICU. HowItShows judges one code point alone, while GraphemeEnds takes the whole
 * text, because a cluster depends on its neighbours. Neither keeps state between calls.
 */
#include "engine/ui/text/unicode.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

namespace scrimo {
namespace {

constexpr char32_t zeroWidthNonJoiner = U'\u200C';
constexpr char32_t zeroWidthJoiner = U'\u200D';
/// A symbol by its category, but an empty cell.
constexpr char32_t brailleBlank = U'\u2800';

struct CloseBreaks {
    void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
};

} // namespace

Showing HowItShows(char32_t character) {
    // Tested first: both joiners are format characters and would otherwise end as Never.
    if (character == zeroWidthNonJoiner || character == zeroWidthJoiner) {
        return Showing::Joining;
    }
    const auto category = U_GET_GC_MASK(static_cast<UChar32>(character));
    // Marks go before the test for ignorable characters, since variation selectors are both and
    // belong to their base.
    if ((category & U_GC_M_MASK) != 0) {
        return Showing::OnBase;
    }
    // Fillers such as the Hangul ones are letters that fonts draw as nothing.
    const bool hasShape = (category & (U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK)) != 0 &&
                          !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
                          character != brailleBlank;
    return hasShape ? Showing::Alone : Showing::Never;
}

std::vector<std::size_t> GraphemeEnds(std::u32string_view text) {
    std::u16string units;
    // ICU counts UTF-16 units, callers count code points. For "a", U+1F600, "b" this holds 0, 1,
    // 1, 2 and the closing 3.
    std::vector<std::size_t> characterOfUnit;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<UChar32>(text[i]);
        const int length = U16_LENGTH(character);
        if (length == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(character)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(character)));
        }
        characterOfUnit.insert(characterOfUnit.end(), static_cast<std::size_t>(length), i);
    }
    // The last boundary lies one past the last unit; without this entry at() would throw there.
    characterOfUnit.push_back(text.size());

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, CloseBreaks> breaks(
        ubrk_open(UBRK_CHARACTER, "", units.data(), static_cast<int32_t>(units.size()), &status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("The rules of Unicode's characters cannot be read: ") +
                                 u_errorName(status));
    }
    std::vector<std::size_t> ends;
    // The first step already leaves position 0, so the start is not listed and an empty text gives
    // no ends.
    for (int32_t end = ubrk_next(breaks.get()); end != UBRK_DONE; end = ubrk_next(breaks.get())) {
        ends.push_back(characterOfUnit.at(static_cast<std::size_t>(end)));
    }
    return ends;
}

} // namespace scrimo
