/*
 * Separates a text into plain characters and a style for each, both lists always of the same
 * length. ParseMarkup decodes the text, offers whatever stands between angle brackets to OpenTags,
 * and copies the style then in force for each character it keeps. A tag that OpenTags refuses
 * stays in the text.
 */
#include "engine/ui/text/markup.h"

#include "engine/asset/parse_number.h"
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace scrimo {
namespace {

constexpr float smallestScale = 0.1f;
constexpr float largestScale = 8;
// Counts the closing bracket, so a tag has at most 23 characters inside. It also bounds the search
// that a stray `<` sets off.
constexpr std::size_t longestTag = 24;

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> namedColors{{
    {"white", "#FFFFFF"},
    {"black", "#000000"},
    {"grey", "#A0A0A0"},
    {"red", "#FF5545"},
    {"orange", "#FF9A3D"},
    {"yellow", "#FFD84D"},
    {"green", "#3DDC77"},
    {"blue", "#4CA8FF"},
    {"purple", "#B07CFF"},
}};

std::optional<Color> ParseColor(std::string_view value) {
    for (auto [name, code] : namedColors) {
        if (value == name) {
            value = code;
        }
    }
    return Color::Parse(value);
}

// Gives a factor of the text size. At size 32, `75%` is 0.75, `40` is 1.25, `+4` is 1.125 and
// `-50%` is 0.5.
std::optional<float> ParseScale(std::string_view value, float textSize) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (percent) {
        value.remove_suffix(1);
    }
    const auto number = ParseNumber<float>(value);
    if (!number) {
        return {};
    }
    const float scale = *number / (percent ? 100 : textSize) + (relative ? 1.0f : 0.0f);
    // A text size of 0 ends here, as infinity or NaN; the clamp would let NaN through.
    if (!std::isfinite(scale)) {
        return {};
    }
    return std::clamp(scale, smallestScale, largestScale);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float textSize) : textSize_(textSize) {}

    /// False when `tag`, the text between the brackets, is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "s" || tag == "/s") {
            // A flag, not a stack: one `</s>` ends the strike however many `<s>` came before.
            struck_ = tag == "s";
            return true;
        }
        if (tag == "/color") {
            return Close(colors_);
        }
        if (tag == "/size") {
            return Close(scales_);
        }
        if (tag.starts_with("color=")) {
            return Open(colors_, ParseColor(Value(tag)));
        }
        if (tag.starts_with("size=")) {
            return Open(scales_, ParseScale(Value(tag), textSize_));
        }
        return false;
    }

    CharacterStyle Style() const {
        // Only the innermost size counts, and sizes do not multiply: 50% within 50% is still half
        // the label's size. Colours and sizes have stacks of their own, so their tags may overlap
        // without nesting.
        return {.color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                .scale = scales_.empty() ? 1 : scales_.back(),
                .struck = struck_};
    }

private:
    static std::string_view Value(std::string_view tag) {
        const auto value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    // An unreadable value opens nothing and returns false, so the tag shows as text.
    template <class T> static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    // True even with nothing open: a stray closing tag is taken out of the text all the same.
    template <class T> static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    float textSize_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
    bool struck_ = false;
};

} // namespace

StyledText ParseMarkup(std::string_view markup, float textSize) {
    const std::u32string characters = DecodeUtf8(markup);
    OpenTags tags(textSize);
    StyledText text;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '<') {
            const auto ahead = std::u32string_view(characters).substr(i + 1, longestTag);
            const auto length = ahead.find('>');
            if (length != ahead.npos && tags.Apply(EncodeUtf8(ahead.substr(0, length)))) {
                // Lands on the `>`, and the loop's own step passes it. For `<s>` at 0 the length
                // is 1, so `i` becomes 2 and the next character read is 3.
                i += length + 1;
                continue;
            }
        }
        // After a refused tag only its `<` is kept and reading goes on behind it, so in `<<s>` the
        // second bracket still opens a tag.
        text.characters += characters[i];
        text.styles.push_back(tags.Style());
    }
    return text;
}

StyledText Unstyled(std::string_view text) {
    StyledText styled;
    styled.characters = DecodeUtf8(text);
    styled.styles.resize(styled.characters.size());
    return styled;
}

// The size only affects scales, which are dropped here; 1 keeps the division in ParseScale finite.
std::string StripMarkup(std::string_view markup) { return EncodeUtf8(ParseMarkup(markup, 1).characters); }

} // namespace scrimo
