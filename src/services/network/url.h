#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrimo {

/// A plain HTTP address.
struct Url {
    std::string host;
    int port = 80;
    std::string target = "/"; ///< path and query

    /// "host:port", with an IPv6 address in brackets.
    std::string Authority() const;
    std::string ToString() const { return "http://" + Authority() + target; }
};

/// Escapes text for use as a value in a query or a form.
std::string PercentEncode(std::string_view text);

/// The fields of a form post.
struct WebForm {
    std::vector<std::pair<std::string, std::string>> fields;

    /// As application/x-www-form-urlencoded.
    std::string Encode() const;
};

} // namespace scrimo
