/*
 * Builds the text of addresses and form bodies for HTTP requests, escaping the names and the
 * values of a form with the same byte-wise encoder.
 */
#include "services/network/url.h"

#include <cctype>

#include <fmt/format.h>

namespace scrimo {

std::string Url::Authority() const {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view safeMarks = "-._~";
    std::string encoded;
    for (const char character : text) {
        // The cast keeps bytes above 127 from turning negative, which std::isalnum does not allow.
        // A space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || safeMarks.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string WebForm::Encode() const {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        encoded += (encoded.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
    }
    return encoded;
}

} // namespace scrimo
