/*
 * Lays out a styled text in a box, shrinking it and then cutting it off when it does not fit.
 * Shape makes pieces once, at full size and in reading order; BreakLines divides them, again for
 * each scale that LayOutText tries. Each line that has room is then cut if need be, put in screen
 * order and appended. That order matters: breaking and cutting work on reading order, so
 * reordering comes last and goes line by line.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/unicode.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <span>

namespace scrimo {
namespace {

constexpr float lineHeight = 1.12f;
/// From the top of a line to its baseline; it puts capitals in the middle of the line.
constexpr float ascent = 0.89f;
constexpr float shrinkStep = 0.95f;
// Lets a line that just fits survive rounding. It also serves as the lowest scale at which
// LayOutText stops trying.
constexpr float tolerance = 0.01f;

/// A shaped glyph that has no place yet, at the text's full size.
struct Piece {
    // Until Append places it, `pen` holds only the offset that shaping gave.
    PlacedGlyph glyph;
    char32_t character = 0;
    int level = 0; ///< Of embedding; odd levels read right to left.
};

/// A range of pieces. Lengths are at the text's full size.
struct Line {
    std::size_t first = 0;
    // Exclusive. The newline that ends a line, or the blanks before a wrap, lie outside the range.
    std::size_t end = 0;
    float width = 0;
    // The largest size among its pieces, which sets the line's height.
    float textSize = 0;
    bool splitsWord = false;
};

bool IsBlank(char32_t character) { return character == ' ' || character == U'\u3000'; }

/// Chinese and Japanese have no blanks, and a line may end after any character.
bool MayEndLine(char32_t character) {
    return IsBlank(character) || character == '-' || (character >= U'\u2E80' && character <= U'\u9FFF');
}

std::vector<FriBidiLevel> EmbeddingLevels(const std::u32string& characters) {
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiLevel> levels(characters.size());
    // Neutral: the first character with a direction of its own decides that of the paragraph.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(characters.data()), length, &direction, nullptr, nullptr,
                         nullptr, levels.data())) {
        // When FriBidi fails, everything reads left to right.
        std::ranges::fill(levels, FriBidiLevel{0});
    }
    return levels;
}

/// What the characters of one shaping run have in common.
struct RunKind {
    FaceId face = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    int level = 0;
    float scale = 1;

    // Compares every field, so a field added here also splits runs. Colour is left out on purpose
    // of shaping: a change of colour does not break a ligature or a joined word.
    bool operator==(const RunKind&) const = default;
};

/// The face of each character. What a reader sees as one character takes one face for all of it where a face has it
/// all, so that marks sit on their letters. Else each character takes its own, and a mark or joiner that of the
/// character before it.
std::vector<FaceId> Faces(Fonts& fonts, std::u32string_view characters, FontWeight weight) {
    std::vector<FaceId> faces;
    for (std::size_t first = 0; const std::size_t end : GraphemeEnds(characters)) {
        // A single character needs no shared face, and FaceFor gives one even when no font has it.
        const auto shared =
            end - first > 1 ? fonts.FaceForAll(characters.substr(first, end - first), weight) : std::nullopt;
        for (std::size_t i = first; i < end; ++i) {
            const bool isInherited =
                hb_unicode_script(hb_unicode_funcs_get_default(), characters[i]) == HB_SCRIPT_INHERITED;
            faces.push_back(shared                 ? *shared
                            : i > 0 && isInherited ? faces.back()
                                                   : fonts.FaceFor(characters[i], weight));
        }
        first = end;
    }
    return faces;
}

std::vector<RunKind> RunKinds(Fonts& fonts, const StyledText& text, FontWeight weight) {
    const auto levels = EmbeddingLevels(text.characters);
    const auto faces = Faces(fonts, text.characters, weight);
    std::vector<RunKind> kinds;
    RunKind kind;
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text.characters[i]);
        kind.face = faces[i];
        // Blanks, punctuation and marks keep the script before them, as `kind` lives on from
        // character to character. So `ab, cd` is one Latin run and not three.
        if (script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_COMMON) {
            kind.script = script;
        }
        kind.level = levels[i];
        kind.scale = text.styles[i].scale;
        kinds.push_back(kind);
    }
    return kinds;
}

std::vector<Piece> Shape(Fonts& fonts, StyledText text, const TextRules& rules) {
    const std::u32string original = text.characters;
    // A newline would otherwise be shaped as a missing glyph. The replacement is one for one, so
    // indices still match `original`, which BreakLines needs to find the newlines.
    std::ranges::replace_if(
        text.characters, [](char32_t character) { return character < ' '; }, U' ');
    const auto kinds = RunKinds(fonts, text, rules.weight);
    std::vector<Piece> pieces;
    for (std::size_t first = 0, end = 0; first < kinds.size(); first = end) {
        const RunKind& kind = kinds[first];
        // The first comparison is of a kind with itself, so a run has at least one character and
        // the outer loop advances.
        while (end < kinds.size() && kinds[end] == kind) {
            ++end;
        }
        const float size = rules.size * kind.scale;
        const bool rightToLeft = kind.level % 2 == 1;
        const auto glyphs = fonts.Shape(kind.face, text.characters, first, end - first, rightToLeft);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const ShapedGlyph& shaped = glyphs[i];
            // A mark that no face has would take a letter's room beside its letter: it takes none.
            const bool isMark = (i > 0 && glyphs[i - 1].character == shaped.character) ||
                                HowItShows(original[shaped.character]) == Showing::OnBase;
            if (shaped.index == 0 && isMark) {
                continue;
            }
            // A glyph that stands for several characters takes the style of the first. Sizes
            // include the tag's scale but not the layout's, which Append applies.
            pieces.push_back({.glyph = {.face = kind.face,
                                        .index = shaped.index,
                                        .character = shaped.character,
                                        .pen = shaped.offset * size,
                                        .advance = shaped.advance * size,
                                        .size = size,
                                        .rightToLeft = rightToLeft,
                                        .style = text.styles[shaped.character]},
                              .character = original[shaped.character],
                              .level = kind.level});
        }
    }
    return pieces;
}

Line Measure(std::span<const Piece> pieces, std::size_t first, std::size_t end, float emptySize) {
    // An empty line takes the label's size and so keeps its height. Others start from 0, so a line
    // of small text is a low line.
    Line line{.first = first, .end = end, .textSize = first == end ? emptySize : 0};
    for (const Piece& piece : pieces.subspan(first, end - first)) {
        line.width += piece.glyph.advance;
        line.textSize = std::max(line.textSize, piece.glyph.size);
    }
    return line;
}

// Breaks at the last place where a word began, or inside the word when it fills the line. With
// letters and blank 10 wide and a room of 35, `aa bb` overflows at the first b: the line becomes
// `aa`, the blank is dropped, and the next starts at that b with width 10.
std::vector<Line> BreakLines(std::span<const Piece> pieces, float room, float emptySize) {
    std::vector<Line> lines;
    std::size_t first = 0;
    std::size_t wordStart = 0;
    float width = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const char32_t character = pieces[i].character;
        width += pieces[i].glyph.advance;
        if (character == '\n') {
            lines.push_back(Measure(pieces, first, i, emptySize));
            first = wordStart = i + 1;
            width = 0;
        } else if (width > room + tolerance && i > first && !IsBlank(character)) {
            const bool splitsWord = wordStart == first;
            const std::size_t next = splitsWord ? i : wordStart;
            std::size_t end = next;
            while (end > first && IsBlank(pieces[end - 1].character)) {
                --end;
            }
            lines.push_back(Measure(pieces, first, end, emptySize));
            lines.back().splitsWord = splitsWord;
            first = wordStart = next;
            width = Measure(pieces, first, i + 1, emptySize).width;
        }
        if (MayEndLine(character)) {
            wordStart = i + 1;
        }
    }
    // Added even when empty, so a text that ends in a newline has an empty last line.
    lines.push_back(Measure(pieces, first, pieces.size(), emptySize));
    return lines;
}

/// How many of the lines have room; the first always has.
std::size_t LinesWithin(std::span<const Line> lines, float room) {
    float height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        height += lines[i].textSize * lineHeight;
        if (i > 0 && height > room + tolerance) {
            return i;
        }
    }
    return lines.size();
}

bool Fits(std::span<const Line> lines, Vec2 room) {
    // A split word counts as not fitting, so LayOutText tries a smaller scale before it accepts
    // one.
    auto isWhole = [&](const Line& line) { return !line.splitsWord && line.width <= room.x + tolerance; };
    return std::ranges::all_of(lines, isWhole) && LinesWithin(lines, room.y) == lines.size();
}

/// Ends a line with an ellipsis, dropping as much before it as the room demands.
void CutOff(std::vector<Piece>& line, Fonts& fonts, const TextRules& rules, float room) {
    // One character, hence one style: it takes the colour and size of the line's last glyph before
    // anything is dropped.
    StyledText ellipsis = Unstyled("\u2026");
    if (!line.empty()) {
        ellipsis.styles[0] = line.back().glyph.style;
    }
    const auto mark = Shape(fonts, ellipsis, rules);
    float width = Measure(line, 0, line.size(), 0).width + Measure(mark, 0, mark.size(), 0).width;
    // With a room of 100, a line of 95 and a mark of 12, the 107 lose a glyph of 10 and stop at
    // 97. In a room narrower than the mark, the mark is left alone.
    for (; !line.empty() && width > room + tolerance; line.pop_back()) {
        width -= line.back().glyph.advance;
    }
    line.insert(line.end(), mark.begin(), mark.end());
}

/// From reading order to the order on the screen: each embedded stretch is turned round, the innermost first.
void OrderLeftToRight(std::vector<Piece>& line) {
    if (line.empty()) {
        return;
    }
    // Take `abCD12E` with levels 0011221. Level 2 turns 12 into 21, then level 1 turns the whole
    // stretch, giving `abE12DC`: the number reads forwards again inside the reversed text.
    for (int level = std::ranges::max(line, {}, &Piece::level).level; level > 0; --level) {
        auto isEmbedded = [level](const Piece& piece) { return piece.level >= level; };
        for (auto end = line.begin(); end != line.end();) {
            const auto first = std::find_if(end, line.end(), isEmbedded);
            end = std::find_if_not(first, line.end(), isEmbedded);
            std::reverse(first, end);
        }
    }
}

/// Adds a line below those in `layout`, aligned about x = 0.
void Append(TextLayout& layout, std::span<const Piece> line, const TextRules& rules) {
    const Line measured = Measure(line, 0, line.size(), rules.size);
    const float scale = layout.scale;
    // With alignment 0 the line starts at x = 0, with 0.5 it is centred there and with 1 it ends
    // there. Y falls downwards: lines of size 20 at scale 1 have baselines at -17.8 and -40.2.
    Vec2 pen(-measured.width * scale * rules.alignment, -layout.size.y - measured.textSize * ascent * scale);
    for (const Piece& piece : line) {
        PlacedGlyph& glyph = layout.glyphs.emplace_back(piece.glyph);
        glyph.pen = pen + glyph.pen * scale;
        glyph.advance *= scale;
        glyph.size *= scale;
        pen.x += glyph.advance;
    }
    layout.size.x = std::max(layout.size.x, measured.width * scale);
    layout.size.y += measured.textSize * lineHeight * scale;
    ++layout.lineCount;
}

} // namespace

TextLayout LayOutText(Fonts& fonts, const StyledText& text, const TextRules& rules) {
    TextLayout layout;
    if (text.characters.empty()) {
        return layout;
    }
    const auto pieces = Shape(fonts, text, rules);

    std::vector<Line> lines;
    Vec2 room{};
    for (;; layout.scale = std::max(layout.scale * shrinkStep, rules.smallestScale)) {
        // The room grows instead of the text shrinking, so the pieces need no new shaping: a room
        // of 200 at scale 0.5 is 400 at full size.
        room = rules.room / layout.scale;
        lines = BreakLines(pieces, rules.wraps ? room.x : infinity, rules.size);
        // The step above stops exactly at the smallest scale, which is accepted whether or not the
        // text fits. The tolerance ends the loop even if the smallest scale is 0.
        if (Fits(lines, room) || layout.scale <= std::max(rules.smallestScale, tolerance)) {
            break;
        }
    }

    const std::size_t shown = LinesWithin(lines, room.y);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto range = std::span(pieces).subspan(lines[i].first, lines[i].end - lines[i].first);
        std::vector<Piece> line(range.begin(), range.end());
        // Cut when the line itself is too wide, as one that may not wrap can be, or when it is the
        // last with room and more follow.
        if (lines[i].width > room.x + tolerance || (i + 1 == shown && shown < lines.size())) {
            CutOff(line, fonts, rules, room.x);
            layout.isCutOff = true;
        }
        OrderLeftToRight(line);
        Append(layout, line, rules);
    }
    for (PlacedGlyph& glyph : layout.glyphs) {
        // The widest line is known only now. Widths of 100 and 60, centred, start at -50 and -30;
        // the shift of 50 puts them at 0 and 20, so the box starts at x = 0.
        glyph.pen.x += layout.size.x * rules.alignment;
    }
    return layout;
}

} // namespace scrimo
