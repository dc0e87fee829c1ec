/*
 * Splits one script line into words from the front, with `rest_` as the part not yet read. Each
 * read moves `rest_` on to the next word, so calls must follow the order of the arguments, with
 * End last to reject leftovers. `rest_` is only a view, so the line must outlive the object.
 */
#include "drive/arguments.h"

#include "engine/asset/parse_number.h"

#include <cmath>
#include <fmt/core.h>
#include <utility>

namespace scrimo::drive {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view SkipBlanks(std::string_view text) {
    // Text of blanks alone finds no position, and the cap at its size then gives an empty view.
    return text.substr(std::min(text.find_first_not_of(blanks), text.size()));
}

} // namespace

Arguments::Arguments(std::string_view line) : rest_(SkipBlanks(line)) {}

std::string Arguments::Word(std::string_view what) {
    if (rest_.empty()) {
        throw StepError(fmt::format("{} is missing", what));
    }
    const bool isQuoted = rest_.front() == '"';
    // Only an unclosed quote can give `npos`, as the unquoted end is capped. For "Choose your
    // hero" in quotes the end is 17, and the word is the 16 characters between.
    const std::size_t end = isQuoted ? rest_.find('"', 1) : std::min(rest_.find_first_of(blanks), rest_.size());
    if (end == std::string_view::npos) {
        throw StepError("a quote is not closed");
    }
    std::string word(isQuoted ? rest_.substr(1, end - 1) : rest_.substr(0, end));
    rest_ = SkipBlanks(rest_.substr(isQuoted ? end + 1 : end));
    return word;
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    const auto number = ParseNumber<double>(word);
    // Bounded, so that no clock overflows: this is some three thousand years.
    if (!number || std::abs(*number) >= 1e11) {
        throw StepError(fmt::format("'{}' is not {}", word, what));
    }
    return *number;
}

float Arguments::Duration() {
    const double seconds = Number("a number of seconds");
    if (seconds < 0) {
        throw StepError("a time cannot be negative");
    }
    return static_cast<float>(seconds);
}

std::string Arguments::Rest() {
    // Leaves `rest_` empty, so a later End passes. Just a final carriage return is cut; other
    // trailing blanks stay.
    std::string_view rest = std::exchange(rest_, {});
    rest.remove_suffix(rest.ends_with('\r') ? 1 : 0);
    return std::string(rest);
}

void Arguments::End() const {
    if (!rest_.empty()) {
        throw StepError(fmt::format("unexpected '{}'", rest_));
    }
}

} // namespace scrimo::drive
