#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace scrimo {

/// The number that the whole text spells, whatever the locale. None for anything else, also for one that is out of
/// range or not finite.
template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc{} && end == last && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace scrimo
