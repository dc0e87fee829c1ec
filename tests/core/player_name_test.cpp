/*
 * Checks how a typed name becomes the one that is shown, and which characters a name can still
 * take while it is typed. ShownName drops what can't be seen, tidies blanks, cuts the rest to
 * twelve visible characters and 64 bytes, and falls back to a numbered Player name when nothing
 * remains. FitsInName holds one more character at a given place to the same two limits. Both count
 * what a reader sees, so a joined emoji of seven code points is one character.
 */
#include "core/profile/player_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace scrimo {
namespace {

// Four emoji of 4 bytes and three joiners of 3 bytes: 16 + 9 = 25.
const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"; // 7 code points, 25 bytes
const std::string eleven = "abcdefghijk";

/// What a reader of the name would see of it: nothing, when a name is only of these.
const std::vector<std::string> unseen{"\x7F",       "\u0085", "\u2028", "\u200B", "\uFEFF",     "\u00AD",
                                      "\u202E",     "\uFFFE", "\u2066", "\u3164", "\U000E0041", "\u2800",
                                      "\U0001D173", "\uFFF9", "\x01",   "\u3000", "\uE000",     "\u0301"};

TEST(PlayerName, KeepsOnlyWhatShows) {
    for (const std::string& character : unseen) {
        SCOPED_TRACE(testing::PrintToString(character));
        // The accent is the exception: it shows on the o before it, but has nothing to sit on when
        // it stands alone.
        EXPECT_EQ(ShownName("Bo" + character + "b"), character == "\u0301" ? "Bo\u0301b" : "Bob");
        EXPECT_THAT(ShownName(character), testing::MatchesRegex("Player[0-9]+"));
    }
    // The new player's name that a text decides, the same on every machine and in every version.
    for (const auto& [typed, shown] : {std::pair<std::string, std::string>{"", "Player261"},
                                       {" ", "Player159"},
                                       {"\u200B", "Player836"},
                                       {"\u200B\u200B", "Player111"},
                                       {"\x01\x01", "Player79"}}) {
        // The number comes from the raw text, so texts that look equally empty, such as no text
        // and one blank, get different names.
        EXPECT_EQ(ShownName(typed), shown) << testing::PrintToString(typed);
    }
    // Runs of blanks shrink to one, also when a hidden character stood between them. A joiner
    // survives only between two characters, and a mark only after something visible: in the row
    // that starts with a zero-width space, the accent goes too because nothing is left before it.
    for (const auto& [typed, shown] :
         {std::pair<std::string, std::string>{"\u00C5sa", "\u00C5sa"},
          {" a  b_c-d.e ", "a bcde"},
          {"Old \u200B Thimble", "Old Thimble"},
          {"\u05E9\u05DC\u05D5\u05DD", "\u05E9\u05DC\u05D5\u05DD"},
          {"\u202E\u05E9\u05DC\u05D5\u05DDab\u202C", "\u05E9\u05DC\u05D5\u05DDab"},
          {"\u0301e\u0301", "e\u0301"},
          {"\u200B\u0301e", "e"},
          {"\u200Dx\u200D", "x"},
          {"a\u200D\u200Db", "a\u200Db"},
          {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
          {family + "\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FD", family + "\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FD"},
          {"\u0928\u092E\u0938\u094D\u0924\u0947", "\u0928\u092E\u0938\u094D\u0924\u0947"}}) {
        EXPECT_EQ(ShownName(typed), shown) << testing::PrintToString(typed);
    }
}

TEST(PlayerName, IsCutAfterWholeCharactersWithinItsBytes) {
    const std::string twelve = eleven + "l";
    // Twelve letters fill the first limit, and marks on the last letter cost nothing. The second
    // is in bytes: two families (50), eight letters (8) and two signs of 3 bytes make exactly 64,
    // whereas a 4-byte emoji in place of the first sign makes 65, so the last sign is dropped
    // whole.
    for (const auto& [typed, shown] :
         {std::pair{eleven + family, eleven + family},
          {twelve + family, twelve},
          {twelve + "\u0301\u0302m", twelve + "\u0301\u0302"},
          {eleven + "m\u200Dn", eleven + "m"},
          {eleven + "\u200B\u200Bmn", eleven + "m"},
          {family + family + family, family + family},
          {family + family + "abcdefgh\u6771\u6771", family + family + "abcdefgh\u6771\u6771"},
          {family + family + "abcdefgh\U0001F600\u6771", family + family + "abcdefgh\U0001F600"}}) {
        EXPECT_EQ(ShownName(typed), shown) << testing::PrintToString(typed);
    }
}

TEST(PlayerName, TakesWhileTypedOnlyWhatCanShowWithinItsLength) {
    // 58 bytes but ten visible characters, which leaves 6 bytes for the last two.
    const std::string full = family + family + "abcdefgh";
    struct Case {
        std::string name;
        // Counted in code points, not bytes: after full and one more sign the end is 7 + 7 + 8 + 1
        // = 23.
        std::size_t place;
        char32_t character;
        bool fits;
    };
    // A joiner is taken even in an empty name, where ShownName would drop it. After eleven letters
    // and a man, a joiner and a woman still fit, because they merge with him into the twelfth
    // character.
    for (const Case& each : {Case{"", 0, U'a', true},
                             {"", 0, U' ', false},
                             {"", 0, U'_', false},
                             {"", 0, U'\u200B', false},
                             {"", 0, U'\u202E', false},
                             {"", 0, U'\U000E0041', false},
                             {"", 0, U'\u200D', true},
                             {"ab", 3, U'c', false},
                             {eleven, 11, U'\U0001F468', true},
                             {eleven + "\U0001F468", 12, U'\u200D', true},
                             {eleven + "\U0001F468\u200D", 13, U'\U0001F469', true},
                             {eleven + "l", 12, U'm', false},
                             {eleven + "l", 0, U'm', false},
                             {eleven + "l", 12, U'\u0301', true},
                             {full + "\u6771", 23, U'\u6771', true},
                             {full + "\U0001F600", 23, U'\u6771', false}}) {
        EXPECT_EQ(FitsInName(each.name, each.place, each.character), each.fits)
            << testing::PrintToString(each.name) << " " << static_cast<std::uint32_t>(each.character);
    }
}

} // namespace
} // namespace scrimo
