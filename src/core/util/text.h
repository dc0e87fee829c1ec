#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scrimo {

/// Rounded to a whole number, with commas between the thousands: how every amount is shown.
std::string FormatAmount(double amount);

/// For ids, which are ASCII.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// At most the first `maxLength` characters of a UTF-8 text, as a reader sees them: an accented letter or an emoji
/// of several code points is kept whole or not at all.
std::string Truncate(std::string_view text, std::size_t maxLength);

/// Hours and minutes of a duration in seconds or, under an hour, minutes and seconds. Whole days are not shown.
struct ToStringDuration {
    static std::string ToString2(double duration); ///< "02:05"
    static std::string ToString(double duration);  ///< "2 5"
};

} // namespace scrimo
