/*
 * Damages input text, either as raw bytes or as parsed JSON. MutateJson applies one to four
 * changes to the parsed tree through Change, which finds its targets with AnyValueIn and its
 * replacements with OddNumber and OddText. Text that does not parse, and about a tenth of what
 * does, skips the tree. Each choice is drawn from the given Random, so adding or reordering draws
 * changes what a seed produces.
 */
#include "support/mutation.h"

#include "support/rounds.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace scrimo {
namespace {

using Json = nlohmann::json;

// The upper bound of a draw that leaves it out, while the loops also run at zero: a draw of 3
// makes four changes, a draw of 0 still one.
constexpr int mostChanges = 4;

/// Long lists of like records must not draw all the damage, so each step down chooses among siblings only.
Json& AnyValueIn(Json& json, Random& random) {
    if (!json.is_structured() || json.empty()) {
        return json;
    }
    Json& child = *std::next(json.begin(), random.Int(0, static_cast<int>(json.size())));
    return random.Chance(0.25f) ? child : AnyValueIn(child, random);
}

Json OddNumber(Random& random) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    constexpr std::int64_t whole[] = {-1,  0,       1,          2,          3,           4,          7,
                                      999, 100'000, Int::min(), Int::max(), Long::min(), Long::max()};
    constexpr double fractions[] = {-0.5, 1e-30, 3e38, -1e300};
    return random.Chance(0.9f) ? Json(Pick(whole, random)) : Json(Pick(fractions, random));
}

std::string OddText(Random& random) {
    // These end up in `dump`, which throws on invalid UTF-8, so each must be valid. The explicit
    // length 3 keeps the zero byte from ending its text.
    const std::string texts[] = {"",
                                 "Nobody",
                                 "pelorin",
                                 "Skorrid",
                                 "ARENA",
                                 "STORY",
                                 "AI",
                                 "Player2",
                                 "{} %s",
                                 "../..",
                                 "<size=1e9>",
                                 {"a\0\n", 3},
                                 std::string(3000, 'W'),
                                 "\u05D0\u4E16\U0001F600"};
    return Pick(texts, random);
}

void Change(Json& root, Random& random) {
    // A copy, since `value` may be this same element or one that contains it, and is overwritten
    // below.
    const Json other = AnyValueIn(root, random);
    Json& value = AnyValueIn(root, random);
    if (random.Chance(0.1f)) {
        const Json kinds[] = {nullptr, true, 1, "", Json::array(), Json::object(), other};
        value = Pick(kinds, random);
    } else if (value.is_number()) {
        value = OddNumber(random);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (!value.is_structured() || value.empty()) {
        // Nulls and empty containers get here too, not only strings.
        value = other.is_string() && random.Chance(0.5f) ? other : Json(OddText(random));
    } else if (random.Chance(0.3f)) {
        value.clear();
    } else if (const auto element = std::next(value.begin(), random.Int(0, static_cast<int>(value.size())));
               value.is_array() && random.Chance(0.5f)) {
        // One to seven copies join the element: [a, b] with b drawn and a count of 3 becomes [a,
        // b, b, b, b].
        value.insert(element, random.Int(1, 8), Json(*element));
    } else {
        value.erase(element);
    }
}

} // namespace

std::string MutateBytes(std::string bytes, Random& random) {
    for (int changes = random.Int(0, mostChanges); changes >= 0; --changes) {
        // Needs at least one byte, which is why each branch below leaves one for the next pass.
        const std::size_t at = random.Index(bytes.size());
        const std::size_t length = 1 + random.Index(16);
        if (const float roll = random.Unit(); roll < 0.6f) {
            bytes[at] = static_cast<char>(random.Bits());
        } else if (roll < 0.75f) {
            // Keeps the byte at `at`: "abcdef" with `at` 1 and `length` 3 becomes "abf". At the
            // last byte nothing is erased.
            bytes.erase(at + 1, length);
        } else if (roll < 0.9f) {
            bytes.insert(at, bytes.substr(at, length));
        } else {
            bytes.resize(at + 1);
        }
    }
    return bytes;
}

std::string MutateJson(const std::string& text, Random& random) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        // The added blank keeps the result from being empty, whichever text is picked.
        return random.Chance(0.5f) ? MutateBytes(text, random) : OddText(random) + ' ';
    }
    if (random.Chance(0.1f)) {
        return MutateBytes(text, random);
    }
    for (int changes = random.Int(0, mostChanges); changes >= 0; --changes) {
        Change(json, random);
    }
    return json.dump();
}

} // namespace scrimo
