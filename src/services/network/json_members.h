#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace scrimo {

/// A string member of a peer's JSON; empty when it is missing or of another kind.
inline std::string TextMember(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

/// An integer member of a peer's JSON; 0 when it is missing or of another kind.
inline int IntegerMember(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_number_integer() ? member->get<int>() : 0;
}

} // namespace scrimo
