/*
 * Overrides some controls with a single key, a list and a pair of sides, and checks the short
 * names given for keyboard and gamepad.
 */
#include "content/battle/key_names.h"

#include "services/services.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using KeyNamesTest = WorldTest;

TEST_F(KeyNamesTest, FollowThePlayersSettingsInEveryFormThatTheInputTakes) {
    TheServices().settings.Override(AssetNode::Parse(R"(
controls:
  Jump: Left Shift
  AttackL: [Pad1 leftshoulder, Keypad 1, Z]
  Horizontal: {negative: Q, positive: [E, Pad1 +leftx]}
)",
                                                     "settings.yaml"));
    EXPECT_EQ(NamesOfControl("Jump").key, "Shift");
    // Keypad 1 stands before Z in the list, so it is the one named.
    EXPECT_EQ(NamesOfControl("AttackL").key, "Num 1");
    EXPECT_EQ(NamesOfControl("AttackL").gamepad, "LB");
    EXPECT_EQ(NamesOfControl("Horizontal").key, "Q E");
    EXPECT_EQ(NamesOfAxisSide("Horizontal", -1).key, "Q");
    // Vertical, Help and Submit are not in the settings above and keep their existing bindings.
    EXPECT_EQ(NamesOfControl("Vertical").gamepad, "Stick, D-pad") << "each part of a gamepad is named once";
    EXPECT_EQ(NamesOfControl("Help").gamepad, "Back");
    EXPECT_EQ(NamesOfControl("Submit").key, "Enter");
}

} // namespace
} // namespace scrimo
