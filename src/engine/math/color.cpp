/*
 * Reads the hexadecimal digits as one number, then lets their count decide how it splits into
 * channels.
 */
#include "engine/math/color.h"

#include <charconv>

namespace scrimo {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const char* const last = digits.data() + digits.size();
    std::uint32_t value = 0;
    // Stopping before the last character means a stray one, as in "#12G".
    if (const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
        error != std::errc{} || end != last) {
        return std::nullopt;
    }
    switch (digits.size()) {
    case 3:
        // Doubles each digit: "#F80" is 0xF80 and becomes 0xFF8800.
        return Hex((value & 0xF00) * 0x1100 + (value & 0xF0) * 0x110 + (value & 0xF) * 0x11);
    case 6:
        return Hex(value);
    case 8:
        return Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
    default:
        return std::nullopt;
    }
}

} // namespace scrimo
