#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The JSON in which records are saved and handed on: fields in declaration order, enumerations as numbers.
/// The records that have a stored form are listed in stored_form.cpp, which keeps the parser out of every other file.
namespace scrimo {

template <class Record> std::string ToJson(const Record& record);

/// None when the text is not an object, a value has the wrong type, or a number or an enumeration is out of range.
/// A key that is missing or null takes its default; an unknown key is ignored.
template <class Record> std::optional<Record> FromJson(std::string_view text);

struct ObjectCopier {
    /// A deep copy. Records own their parts by value and store every field, so no trip through JSON is needed.
    template <class Record> static Record Clone(const Record& source) { return source; }
};

} // namespace scrimo
