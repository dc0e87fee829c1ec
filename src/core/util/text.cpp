/*
 * Turns amounts, durations and ids into text or compares them, and cuts text without splitting a
 * visible character. Both duration formats share one choice of fields and differ only in padding
 * and separator.
 */
#include "core/util/text.h"

#include "engine/ui/text/unicode.h"
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace scrimo {
namespace {

std::vector<long long> ShownFields(double duration) {
    // Rounding to milliseconds first lifts 59.9999 to 60 seconds, while 59.9 still counts as 59.
    const long long wholeSeconds = std::llround(duration * 1000) / 1000;
    const long long hours = wholeSeconds / 3600 % 24;
    const long long minutes = wholeSeconds / 60 % 60;

    std::vector<long long> fields;
    if (hours > 0) {
        fields.push_back(hours);
    }
    if (minutes >= 0) {
        fields.push_back(minutes);
    }
    // Seconds give way to hours, so 7500 seconds and 125 seconds both read "02:05". A duration of
    // zero shows its minutes alone.
    if (duration > 0 && hours == 0) {
        fields.push_back(wholeSeconds % 60);
    }
    return fields;
}

} // namespace

std::string FormatAmount(double amount) {
    const long long whole = std::llround(amount);
    std::string text = std::to_string(whole);
    const std::ptrdiff_t firstDigit = whole < 0 ? 1 : 0;
    // Going from the right keeps the places still to come valid. Stopping at the first digit keeps
    // "-123" from becoming "-,123".
    for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) {
        text.insert(text.begin() + at, ',');
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string Truncate(std::string_view text, std::size_t maxLength) {
    const std::u32string characters = DecodeUtf8(text);
    const std::vector<std::size_t> ends = GraphemeEnds(characters);
    const std::size_t kept = std::min(maxLength, ends.size());
    // Each end counts code points: for an e, a combining accent and an x the ends are 2 and 3, so
    // a maxLength of 1 keeps two. The test for 0 guards ends.at against an empty text or limit.
    return EncodeUtf8(std::u32string_view(characters).substr(0, kept > 0 ? ends.at(kept - 1) : 0));
}

std::string ToStringDuration::ToString2(double duration) {
    return fmt::format("{:02}", fmt::join(ShownFields(duration), ":"));
}

std::string ToStringDuration::ToString(double duration) {
    return fmt::format("{}", fmt::join(ShownFields(duration), " "));
}

} // namespace scrimo
