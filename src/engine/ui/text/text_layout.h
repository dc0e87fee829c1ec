#pragma once

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"

namespace scrimo {

/// How a text is to be set. Lengths are UI units.
struct TextRules {
    float size = 24;
    FontWeight weight = FontWeight::Heavy;
    Vec2 room{infinity}; ///< What is still too large for it at `smallestScale` is cut off with an ellipsis.
    bool wraps = false;
    float smallestScale = 1; ///< How far the text may shrink to fit its room.
    float alignment = 0.5f;  ///< Of the lines against each other: 0 left, 1 right.

    bool operator==(const TextRules&) const = default;
};

struct PlacedGlyph {
    FaceId face = 0;
    std::uint32_t index = 0;
    std::uint32_t character = 0; ///< The place in the text of the first character that it stands for.
    Vec2 pen{};                  ///< On the baseline, from the top left corner of the text; y is up.
    float advance = 0;
    float size = 0;
    bool rightToLeft = false;
    CharacterStyle style;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{};
    int lineCount = 0;
    float scale = 1; ///< Below 1 when the text had to shrink.
    bool isCutOff = false;
};

/// Shapes a text of any script and direction, breaks it into lines and fits it into its room.
TextLayout LayOutText(Fonts& fonts, const StyledText& text, const TextRules& rules);

} // namespace scrimo
