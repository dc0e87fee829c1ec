/*
 * Finds system fonts with fontconfig, shapes text with HarfBuzz and draws glyphs with FreeType.
 * FaceFor and FaceForAll choose a font and open it once; the id they return is its index in a list
 * that only grows, so it holds as long as this object. Shape and Rasterise take that id. They
 * share one buffer, one stroker and each face's current size, so calls from several threads must
 * not overlap.
 */
#include "engine/ui/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace scrimo {
namespace {

constexpr const char* typeface = "League Spartan";

// Makes a C release function part of the deleter's type, so an Owned pointer carries no function
// pointer and a null one releases nothing.
template <auto Release> struct Releaser {
    template <class T> void operator()(T* resource) const { Release(resource); }
};
template <class T, auto Release> using Owned = std::unique_ptr<T, Releaser<Release>>;

/// FreeType counts in 64ths of a pixel.
long Fixed(float pixels) { return std::lround(pixels * 64); }

struct Face {
    std::string file;
    int index = 0;
    // Null when FreeType could not open the file; Rasterise then gives an empty bitmap.
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
};

GlyphBitmap CopyOf(const FT_BitmapGlyphRec_& glyph) {
    GlyphBitmap copy{.width = static_cast<int>(glyph.bitmap.width),
                     .height = static_cast<int>(glyph.bitmap.rows),
                     .left = glyph.left,
                     .top = glyph.top,
                     .coverage = {}};
    for (int row = 0; row < copy.height; ++row) {
        // Rows lie `pitch` bytes apart, which can exceed the width: with a width of 5 and a pitch
        // of 8, three padding bytes are left out of each row.
        const std::uint8_t* pixels = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), pixels, pixels + copy.width);
    }
    return copy;
}

} // namespace

struct Fonts::Library {
    Library() {
        FT_Library opened = nullptr;
        FT_Stroker made = nullptr;
        if (!config || FT_Init_FreeType(&opened) != 0) {
            throw std::runtime_error("The font libraries did not start");
        }
        // Owned before the stroker is tried: when a constructor throws, the members already built
        // are destroyed, and this closes the library.
        freeType.reset(opened);
        if (FT_Stroker_New(opened, &made) != 0) {
            throw std::runtime_error("The font libraries did not start");
        }
        stroker.reset(made);
    }

    /// Every font of the system, the closest to the typeface first.
    const FcFontSet& Candidates(FontWeight weight) {
        auto& fonts = candidates[static_cast<std::size_t>(weight)];
        if (fonts) {
            return *fonts;
        }
        const int boldness = weight == FontWeight::Heavy ? FC_WEIGHT_EXTRABOLD : FC_WEIGHT_DEMIBOLD;
        const Owned<FcPattern, FcPatternDestroy> wanted(
            FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, typeface, FC_WEIGHT, FcTypeInteger, boldness, FC_OUTLINE,
                           FcTypeBool, FcTrue, static_cast<char*>(nullptr)));
        // Fontconfig needs both substitutions, the configured rules and then the defaults, before
        // it sorts by a pattern.
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        // FcFalse keeps fonts that add no new character to those before them. Trimming could drop
        // the one font that has a whole cluster whose characters are otherwise spread over several
        // fonts, which ChooseForAll looks for.
        fonts.reset(FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result));
        if (!fonts || fonts->nfont == 0) {
            throw std::runtime_error("No font is installed");
        }
        return *fonts;
    }

    // Takes the first font that covers the whole set, and unlike Choose has no fallback. U+2764
    // followed by U+FE0F asks only for U+2764.
    std::optional<FaceId> ChooseForAll(std::u32string_view characters, FontWeight weight) {
        // A variation selector only picks one of a character's looks, and faces need not list it.
        std::u32string needed(characters);
        std::erase_if(needed, [](char32_t each) { return each >= U'\uFE00' && each <= U'\uFE0F'; });
        const FcFontSet& fonts = Candidates(weight);
        for (int i = 0; i < fonts.nfont; ++i) {
            FcCharSet* covered = nullptr;
            if (FcPatternGetCharSet(fonts.fonts[i], FC_CHARSET, 0, &covered) == FcResultMatch &&
                std::ranges::all_of(needed,
                                    [covered](char32_t each) { return FcCharSetHasChar(covered, each) != 0; })) {
                return Open(fonts.fonts[i]);
            }
        }
        return std::nullopt;
    }

    FaceId Choose(char32_t character, FontWeight weight) {
        const FcFontSet& fonts = Candidates(weight);
        for (int i = 0; i < fonts.nfont; ++i) {
            FcCharSet* covered = nullptr;
            const bool known = FcPatternGetCharSet(fonts.fonts[i], FC_CHARSET, 0, &covered) == FcResultMatch;
            if (known && FcCharSetHasChar(covered, character)) {
                return Open(fonts.fonts[i]);
            }
        }
        // No font has the character: the closest one stands in, and shaping will give its glyph 0,
        // the sign for a missing glyph.
        return Open(fonts.fonts[0]);
    }

    FaceId Open(const FcPattern* font) {
        FcChar8* path = nullptr;
        Face face;
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) {
            face.file = reinterpret_cast<char*>(path);
        }
        FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
        // File and index together identify a face, so a font reached through another character or
        // weight gets the id it already has, and is not loaded twice.
        const auto open = std::ranges::find_if(
            faces, [&](const Face& other) { return other.file == face.file && other.index == face.index; });
        if (open != faces.end()) {
            return static_cast<FaceId>(open - faces.begin());
        }

        FT_Face outlines = nullptr;
        // A failure is not reported here. The face still gets its id, so later lookups find it
        // without trying the file again.
        if (FT_New_Face(freeType.get(), face.file.c_str(), face.index, &outlines) == 0) {
            face.outlines.reset(outlines);
        }
        // HarfBuzz counts references: the font keeps the face and the face keeps the file, so
        // these two owners may let go at the end of the function.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(face.file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), static_cast<unsigned>(face.index)));
        face.shaper.reset(hb_font_create(tables.get()));
        face.unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
        faces.push_back(std::move(face));
        return static_cast<FaceId>(faces.size() - 1);
    }

    // Members are destroyed in reverse order. The faces and the stroker must stay below
    // `freeType`, because they have to be released before the library that made them.
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    // Indexed by FontWeight, so another weight needs another place here.
    std::array<Owned<FcFontSet, FcFontSetDestroy>, 2> candidates;
    std::vector<Face> faces;
    std::map<std::pair<char32_t, FontWeight>, FaceId> chosen;
    // Holds failures too, so a cluster that no font covers is searched for once.
    std::map<std::pair<std::u32string, FontWeight>, std::optional<FaceId>> chosenForAll;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

FaceId Fonts::FaceFor(char32_t character, FontWeight weight) {
    const std::pair key{character, weight};
    const auto known = library_->chosen.find(key);
    if (known != library_->chosen.end()) {
        return known->second;
    }
    // The right side is evaluated first, so if Choose throws, no entry is left behind that would
    // later read as face 0.
    return library_->chosen[key] = library_->Choose(character, weight);
}

std::optional<FaceId> Fonts::FaceForAll(std::u32string_view characters, FontWeight weight) {
    std::pair key{std::u32string(characters), weight};
    const auto known = library_->chosenForAll.find(key);
    if (known != library_->chosenForAll.end()) {
        return known->second;
    }
    return library_->chosenForAll[std::move(key)] = library_->ChooseForAll(characters, weight);
}

std::vector<ShapedGlyph> Fonts::Shape(FaceId faceId, std::u32string_view text, std::size_t first, std::size_t count,
                                      bool rightToLeft) {
    const Face& face = library_->faces[faceId];
    hb_buffer_t* buffer = library_->buffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text with the range to shape. It sees the neighbours, which matters
    // for joined scripts, and its clusters count from the start of the text rather than of the
    // range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Clearing the buffer also cleared its script and language. This guesses them from the
    // characters and keeps the direction set above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper.get(), buffer, nullptr, 0);
    if (rightToLeft) {
        // HarfBuzz returns right-to-left glyphs in screen order, from the left; turned round, they
        // are in reading order, which line breaking relies on.
        hb_buffer_reverse(buffer);
    }

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        // A new HarfBuzz font is scaled to its units per em, so dividing by them gives fractions
        // of the text size: 500 of 1000 units is 0.5, or 20 pixels at size 40.
        glyphs[i] = {.index = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = static_cast<float>(places[i].x_advance) / face.unitsPerEm,
                     .offset = Vec2(places[i].x_offset, places[i].y_offset) / face.unitsPerEm};
    }
    return glyphs;
}

GlyphBitmap Fonts::Rasterise(FaceId faceId, std::uint32_t index, float pixelSize, float outline) {
    FT_Face face = library_->faces[faceId].outlines.get();
    FT_Glyph glyph = nullptr;
    // A resolution of 0 means 72 dots per inch, where a point is a pixel. Without hinting the
    // shape keeps its proportions at every size, and without embedded bitmaps there is an outline
    // for the stroker. Each step needs the one before it, and a failure gives an empty bitmap.
    if (!face || FT_Set_Char_Size(face, 0, Fixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker stroker = library_->stroker.get();
        FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph in place; `true` releases the one it had.
        FT_Glyph_Stroke(&glyph, stroker, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership starts only here because the conversion replaces the glyph and frees the old one
    // when it succeeds. On failure the pointer still holds the former glyph, which needs releasing
    // but is no bitmap.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    return drawn ? CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

} // namespace scrimo
