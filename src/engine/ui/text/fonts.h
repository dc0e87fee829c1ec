#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrimo {

enum class FontWeight : std::uint8_t { Text, Heavy };

/// One of the faces that a `Fonts` has opened.
using FaceId = std::uint16_t;

/// A glyph as shaping gives it; lengths are fractions of the text size.
struct ShapedGlyph {
    std::uint32_t index = 0;
    std::uint32_t character = 0; ///< The place in the whole text of the first character that it stands for.
    float advance = 0;
    Vec2 offset{};
};

/// A glyph's coverage, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the first row.
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface, and whatever the system offers for the characters that it lacks. One per world.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Throws when the system has no font at all.
    FaceId FaceFor(char32_t character, FontWeight weight);
    /// The first face, in the order of `FaceFor`, that has all of the characters, but for variation selectors, which
    /// only pick a look and which faces need not list; none when no face has them all.
    std::optional<FaceId> FaceForAll(std::u32string_view characters, FontWeight weight);

    /// Shapes `count` characters of one face, script and direction. The glyphs come in reading order.
    std::vector<ShapedGlyph> Shape(FaceId face, std::u32string_view text, std::size_t first, std::size_t count,
                                   bool rightToLeft);

    /// The glyph at a text size in pixels, grown on every side by `outline` pixels.
    GlyphBitmap Rasterise(FaceId face, std::uint32_t glyph, float pixelSize, float outline);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

} // namespace scrimo
