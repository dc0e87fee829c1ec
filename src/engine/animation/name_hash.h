#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scrimo {

/// The name of an animator's parameter, state or tag, as a number. A literal is hashed by the compiler, so naming
/// a parameter in every frame costs nothing.
class NameHash {
public:
    /// No name.
    constexpr NameHash() = default;
    template <std::size_t Size>
    consteval NameHash(const char (&literal)[Size]) : value_(Mix(fnvBasis, literal)), literal_(literal) {}
    constexpr NameHash(std::string_view name) : value_(Mix(fnvBasis, name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    /// The hash of this name with more text after it.
    constexpr NameHash Then(std::string_view text) const {
        NameHash longer;
        longer.value_ = Mix(value_, text);
        return longer;
    }

    constexpr std::uint32_t Value() const { return value_; }
    /// For messages. Null unless the name was written as a literal, the only text that is sure to outlive it.
    constexpr const char* Literal() const { return literal_; }
    constexpr explicit operator bool() const { return value_ != 0; }
    friend constexpr bool operator==(NameHash a, NameHash b) { return a.value_ == b.value_; }

private:
    static constexpr std::uint32_t fnvBasis = 2166136261u;
    static constexpr std::uint32_t fnvPrime = 16777619u;

    static constexpr std::uint32_t Mix(std::uint32_t hash, std::string_view text) {
        for (const char letter : text) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * fnvPrime;
        }
        return hash;
    }

    std::uint32_t value_ = 0;
    const char* literal_ = nullptr;
};

} // namespace scrimo
