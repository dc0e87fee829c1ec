#pragma once

#include "engine/math/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrimo {

/// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> color; ///< None: the label's own colour.
    float scale = 1;            ///< Of the label's text size.
    bool struck = false;
};

/// A text with its tags taken out: one style for each character.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

/// Reads `<color=#RRGGBB>` (also #RGB, #RRGGBBAA and common colour names), `<size=75%>`, `<size=40>`, `<size=+4>` and
/// `<s>`. A tag holds until it is closed or the text ends; anything else in angle brackets is ordinary text.
StyledText ParseMarkup(std::string_view markup, float textSize);

/// The text as it stands, tags and all.
StyledText Unstyled(std::string_view text);

/// The text as a reader sees it.
std::string StripMarkup(std::string_view markup);

} // namespace scrimo
