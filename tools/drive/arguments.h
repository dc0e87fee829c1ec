#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace scrimo::drive {

/// Why a step of a script failed.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line of a script, taken from the front. Whatever is missing or malformed is a `StepError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest_.empty(); }

    /// A run without blanks, or a text in double quotes.
    std::string Word(std::string_view what);
    double Number(std::string_view what);
    /// A length of time, which is not negative.
    float Duration();
    /// The rest of the line, as it stands.
    std::string Rest();
    /// Fails if anything is left.
    void End() const;

private:
    std::string_view rest_;
};

} // namespace scrimo::drive
