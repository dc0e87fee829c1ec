/*
 * Checks the way from marked-up text to placed glyphs, one stage at a time. Markup is first parsed
 * into text and styles, characters are then grouped and classed by how they show, and the
 * typesetting tests run the whole chain with real fonts. Expected widths are measured by laying
 * out a simpler text with the same fonts, so no test depends on the exact metrics of a face.
 */
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/text/utf8.h"

#include <gtest/gtest.h>

namespace scrimo {
namespace {

TEST(Markup, TakesOutItsOwnTagsAndLeavesEverythingElse) {
    // A tag with a bad or unfinished value stays in the text as it was typed, while a stray
    // closing tag goes. What is left after a removal is not read again, so "<<s>>" ends as "<>". A
    // byte that is not UTF-8, or a sequence that is cut short, becomes one replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=75%>x<size=100%>3", "x3"},
        {"<color=#FF0000>a</color><color=\"red\">b", "ab"},
        {"</color></size></s>stray", "stray"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=#GG0000>a", "<color=#GG0000>a"},
        {"<size=>a<size=nan>", "<size=>a<size=nan>"},
        {"cut <color=#FF", "cut <color=#FF"},
        {"<<s>>", "<>"},
        {"bad \xFF byte \xE4\xB8", "bad \uFFFD byte \uFFFD"},
    };
    for (const auto& [markup, seen] : cases) {
        EXPECT_EQ(StripMarkup(markup), seen);
    }
}

TEST(Markup, TagsNest) {
    // Sizes are measured against the base of 20, so size=10 gives a scale of 0.5.
    const auto styles =
        ParseMarkup("a<color=#F00><size=10>b<color=#00F><s>c</s></color></size>d<size=1e9>e", 20).styles;
    ASSERT_EQ(styles.size(), 5u);
    EXPECT_FALSE(styles[0].color);
    EXPECT_EQ(styles[1].scale, 0.5f);
    EXPECT_EQ(styles[2].color, colors::blue);
    EXPECT_TRUE(styles[2].struck);
    // Closing the blue brings back the red, whose tag is still open; closing the size brings back
    // the scale of 1.
    EXPECT_EQ(styles[3].color, colors::red);
    EXPECT_EQ(styles[3].scale, 1);
    EXPECT_FALSE(styles[3].struck);
    // Unlimited, this scale would be 1e9 / 20, so huge sizes have to be capped.
    EXPECT_LT(styles[4].scale, 10);
}

TEST(Characters, EndWhereAReaderSeesOneEnd) {
    using Ends = std::vector<std::size_t>;
    // Ends count code points, one past the last of each character: an e with two marks ends at 3
    // and the x after it at 4. Joined emoji are one character, flags pair up from the left and
    // leave an odd one alone, and a carriage return stays with its line feed.
    const std::pair<std::u32string, Ends> cases[] = {
        {U"", {}},
        {U"ab", {1, 2}},
        {U"e\u0301\u0302x", {3, 4}},
        {U"\U0001F468\u200D\U0001F469\u200D\U0001F467a", {5, 6}},
        {U"\U0001F1EF\U0001F1F5\U0001F1EF", {2, 3}},
        {U"\r\na\u200D", {2, 4}},
        {U"\u0928\u092E\u0938\u094D\u0924\u0947", {1, 2, 6}},
    };
    for (const auto& [text, ends] : cases) {
        EXPECT_EQ(GraphemeEnds(text), ends) << EncodeUtf8(text);
    }
}

TEST(Characters, ShowAloneOnABaseBetweenOthersOrNever) {
    // Looks decide, not the block a character comes from: U+2800 is a Braille pattern without dots
    // and never shows, while U+2801 has one dot and does.
    for (const auto& [character, showing] : {std::pair{U'a', Showing::Alone},
                                             {U'\u05D0', Showing::Alone},
                                             {U'7', Showing::Alone},
                                             {U'!', Showing::Alone},
                                             {U'\U0001F44D', Showing::Alone},
                                             {U'\u0301', Showing::OnBase},
                                             {U'\u0903', Showing::OnBase},
                                             {U'\u20DD', Showing::OnBase},
                                             {U'\uFE0F', Showing::OnBase},
                                             {U'\u200D', Showing::Joining},
                                             {U'\u200C', Showing::Joining},
                                             {U' ', Showing::Never},
                                             {U'\u200B', Showing::Never},
                                             {U'\u3164', Showing::Never},
                                             {U'\u2800', Showing::Never},
                                             {U'\u2801', Showing::Alone},
                                             {U'\U000E0041', Showing::Never},
                                             {U'\uFFFE', Showing::Never},
                                             {U'\uE000', Showing::Never}}) {
        // The cast makes a failure print the code point as a number.
        EXPECT_EQ(HowItShows(character), showing) << static_cast<std::uint32_t>(character);
    }
}

class Typesetting : public testing::Test {
protected:
    // Parses with the same size that the rules lay out with, so that size tags scale against the
    // right base.
    TextLayout Set(std::string_view text, const TextRules& rules = {}) {
        return LayOutText(fonts, ParseMarkup(text, rules.size), rules);
    }

    // One set of fonts serves a whole test, so faces from separate layouts can be compared.
    Fonts fonts;
};

TEST_F(Typesetting, BreaksLinesBetweenWordsAndAtLineEnds) {
    const float word = Set("lantern").size.x;
    // Room for 2.5 words holds two words and their space, but not the third.
    const TextLayout wrapped = Set("lantern lantern lantern", {.room = {word * 2.5f, infinity}, .wraps = true});
    EXPECT_EQ(wrapped.lineCount, 2);
    // The space at which the line breaks adds nothing to the width.
    EXPECT_NEAR(wrapped.size.x, Set("lantern lantern").size.x, 0.1f);
    // The two characters of this line end count as one break, otherwise there would be three
    // lines.
    EXPECT_EQ(Set("Rank Up\r\n1/3").lineCount, 2);
    // These characters may part without a space between them.
    EXPECT_EQ(Set("\u4E16\u754C\u4E16\u754C", {.room = {50, infinity}, .wraps = true}).lineCount, 2);
}

TEST_F(Typesetting, ShrinksFirstAndThenCutsOff) {
    const float width = Set("Bartholomew").size.x;
    // At 0.7 of the width shrinking is enough, as the scale may go down to 0.5. At 0.3 even half
    // size is too wide, so the rest is cut off.
    for (const auto& [share, isCutOff] : {std::pair{1.0f, false}, {0.7f, false}, {0.3f, true}}) {
        const TextLayout layout = Set("Bartholomew", {.room = {width * share, 40}, .smallestScale = 0.5f});
        EXPECT_LE(layout.size.x, width * share + 0.1f);
        // The lower bound catches text that shrinks or is cut far more than the room demands.
        EXPECT_GT(layout.size.x, width * share * 0.7f);
        EXPECT_EQ(layout.isCutOff, isCutOff);
    }
    // Negative room and a smallest scale of zero must still end in a layout, one that says it is
    // cut off.
    EXPECT_TRUE(Set("no room", {.room = {-5, 0}, .wraps = true, .smallestScale = 0}).isCutOff);
}

TEST_F(Typesetting, FindsAGlyphForEveryScript) {
    for (const char* name : {"Zo\u00EB", "\u0418\u0432\u0430\u043D", "\u0E2A\u0E21\u0E0A\u0E32\u0E22", "\u592A\u90CE",
                             "\uBBFC\uC900", "\u0930\u093E\u092E", "\u0633\u0644\u0627\u0645"}) {
        const TextLayout layout = Set(name);
        EXPECT_FALSE(layout.glyphs.empty());
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Index 0 is the glyph that fonts show for a missing character.
            EXPECT_NE(glyph.index, 0u) << name;
            EXPECT_GT(fonts.Rasterise(glyph.face, glyph.index, 24, 2).width, 0) << name;
        }
    }
}

TEST_F(Typesetting, DrawsAMarkOnItsLetterFromAFaceThatHasItOrGivesItNoRoom) {
    const struct {
        const char* text;
        const char* bare; ///< The same without the marks that the game's face lacks.
        std::size_t marksDrawn;
    } cases[] = {
        {"ae\u0304be\u0305co\u0336dx", "a\u0113becodx", 2},
        {"x\U00011F00y\u0301z", "xy\u0301z", 0},
        {"x\u1DFAy", "xy", 0},
    };
    for (const auto& [text, bare, marksDrawn] : cases) {
        const TextLayout layout = Set(text);
        // In the first case the macron merges with its e into one glyph, and the other two marks
        // add one glyph apiece.
        EXPECT_EQ(layout.glyphs.size(), Set(bare).glyphs.size() + marksDrawn) << text;
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
            const PlacedGlyph& glyph = layout.glyphs[i];
            EXPECT_NE(glyph.index, 0u) << text << ", glyph " << i;
            // Neighbours with the same character index are a letter and its mark.
            if (i > 0 && layout.glyphs[i - 1].character == glyph.character) {
                EXPECT_EQ(glyph.face, layout.glyphs[i - 1].face) << "a mark from another face than its letter's";
            }
        }
        // Marks must not widen the text; half an x is the slack for differences between faces.
        EXPECT_NEAR(layout.size.x, Set(bare).size.x, Set("x").size.x * 0.5f) << text;
    }
    // Letters that no face has keep their places, as boxes.
    EXPECT_EQ(Set("x\U00011F04\U00011F05").glyphs.size(), 3u);
    // A variation selector only picks a look, and faces need not list it: the letter keeps its own face.
    for (const char* text : {"a\uFE00", "a\uFE0F"}) {
        EXPECT_EQ(Set(text).glyphs.at(0).face, Set("a").glyphs.at(0).face) << text;
    }
}

TEST_F(Typesetting, TurnsRightToLeftWordsButNotTheirNumbers) {
    std::vector<std::uint32_t> order;
    for (const PlacedGlyph& glyph : Set("a \u05D0\u05D1 12").glyphs) {
        order.push_back(glyph.character);
    }
    // Glyphs are listed from left to right by their index in the text. The Hebrew letters 2 and 3
    // come out reversed, and the number 5, 6 stands to their left but keeps its own order.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 1, 5, 6, 4, 3, 2}));
}

} // namespace
} // namespace scrimo
