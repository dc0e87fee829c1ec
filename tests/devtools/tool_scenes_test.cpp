/*
 * Plays through the developer scenes as a user would, with short scripts of taps, keys and waits.
 * After a script, a test looks up the components in the scene and compares their state with the
 * tables, the stored preferences or the log. Waits between steps give the scene time to react, so
 * shortening them can break a test. Reading the scene's objects comes after it has loaded, and
 * references into it are not kept across a reload.
 */
#include "battle/logic/game_logic_state.h"
#include "battle/scenery/decorations.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/cards.h"
#include "devtools/test_gen_chest_slot.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "fighters/pickups/pickup_able_object.h"
#include "frontend/screens/cards/upgrade_widgets.h"
#include "frontend/screens/legacy/character_selector_panel.h"
#include "frontend/screens/legacy/legacy_panels.h"
#include "frontend/screens/play/play_mode.h"
#include "frontend/screens/team/team_panel.h"
#include "frontend/widgets/abstract_widget.h"
#include "frontend/widgets/small_widgets.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ToolScenes = BattleTest;

TEST_F(ToolScenes, TheChestTotalsAddUpInEveryArena) {
    driver.Run("scene DevChests\nwait 0.1");
    auto& harness = *FindFirst<TestGenChestSlot>();
    const ArenaLookup& arenas = ArenaLookup::Instance();
    for (int arena = 0; arena < std::ssize(arenas.listArena); ++arena) {
        harness.SetArenaIndex(std::to_string(arena));
        // The heading is located by its position among the logged lines, so lines of the previous
        // arena have to go first.
        world.log.Clear();
        driver.Run("tap \"Log 100 chests\"");

        int expected = 0;
        // The button draws in the order in which a player would earn the chests, so chest number
        // 0, 1, 2 and so on decides the type and with it the number of cards.
        for (int chest = 0; chest < harness.testIteration; ++chest) {
            expected += ArenaLookup::GetCardAmountFromArena(arena, arenas.GetChestTypeReward(chest));
        }
        const auto lines = world.log.Lines(LogLevel::Info);
        const auto heading = std::ranges::find(lines, "=====Drop Card Stat=====");
        // One line per chest comes before the heading, so its index equals the number of chests.
        ASSERT_EQ(heading - lines.begin(), harness.testIteration);
        int total = 0;
        for (const std::string& line : std::span(heading + 1, lines.end())) {
            // The count is the last word of the line. The text passed on begins with the space,
            // which std::stoi skips.
            total += std::stoi(line.substr(line.rfind(' ')));
        }
        EXPECT_EQ(total, expected) << "in arena " << arena;
        EXPECT_THAT(Errors(), IsEmpty());
    }
}

TEST_F(ToolScenes, ChestsOpenedByHandFillTheCardsAndABadArenaChangesNothing) {
    driver.Run("scene DevChests\nwait 0.1\ntap Arena\ntype 2\nkey Return");
    auto& harness = *FindFirst<TestGenChestSlot>();
    // Empty text, words, trailing letters, a negative number, an arena past the ladder and a
    // number too large for an int each leave the 2 typed above in place.
    for (const char* text : {"", "two", "2x", "-1", "99", "99999999999999999999"}) {
        harness.SetArenaIndex(text);
        EXPECT_EQ(harness.maxArenaIndex, 2) << text;
    }
    driver.Run("tap \"Open Epic\"");
    int copies = 0;
    for (const UICardUpgradeShortCut* card : harness.listCard) {
        copies += card->amount;
    }
    EXPECT_EQ(harness.listCard.size(), AllCardIds().size());
    // For arena 2 an Epic chest holds 3 * 2 + 12 = 18 cards, so the copies over all the shortcuts
    // add up to 18.
    EXPECT_EQ(copies, ArenaLookup::GetCardAmountFromArena(2, ChestType::Epic));
    EXPECT_GT(harness.gold, 100);
}

TEST_F(ToolScenes, TheArcadePickerStoresATeamOnlyWhenItIsFull) {
    driver.Run("scene DevSelect\nwait 0.1");
    for (int slot = 1; const char* hero : {"Oskri", "Korvu", "Taglo"}) {
        // Go is tapped with none, one and two heroes chosen, and must store nothing in each case.
        driver.Run("tap Go\nexpect /prefs/IntIsFromMenuScene == null");
        driver.Run(fmt::format("tap {}\nwait 0.1\ntap \"Slot {}\"\nwait 0.1", hero, slot++));
    }
    // Sets a line-up other than the one picked: one fighter against two. The preview counts below
    // follow this one, while the stored text checked next holds the team that was picked.
    HandOver({Slot("Player1", "Korvu", 0), Slot("AI", "Vosk", 1), Slot("AI", "Taglo", 1)});
    driver.Run("tap Go\nuntil text stored 1\ntap Preview\nwait 0.1\nexpect /errors == []");
    EXPECT_THAT(prefs::GetString(GlobalPrefKey::Obsolete_StrArcadeSelectedPlayerInGame),
                testing::StartsWith(R"([{"player":"Player1","characterName":"Oskri","team":0,"isAI":false,)"));

    // The preview keeps a picture for each fighter of the stored line-up, side by side.
    const auto& preview = *FindFirst<PanelBattleTiein>();
    // A panel may keep more pictures than it needs, so only those of active objects are counted.
    const auto shown = [](const std::vector<Handle<Image>>& images) {
        return std::ranges::count_if(images, [](const Image* image) { return image->Object().IsActive(); });
    };
    EXPECT_EQ(shown(preview.listTeam0Image), 1);
    EXPECT_EQ(shown(preview.listTeam1Image), 2);
}

TEST_F(ToolScenes, OnePadJoinsAndThenChoosesForTheComputer) {
    const auto press = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            driver.Run(fmt::format("key {}\nwait 0.1", key));
        }
    };
    driver.Run("scene DevSelect\nwait 0.1\ntap \"Two pads\"\nwait 0.1");
    const auto& panel = *FindFirst<CharacterSelectorPanel>();
    press({"J", "A", "J"});
    driver.Run("until text Morgrath 0\nuntil text Independent 0");
    press({"A", "J"});
    EXPECT_EQ(panel.listCharItem[0]->team, 8);
    // The second pad never joined, so the number of players is 1 although two pads were offered.
    driver.Run("until text bots 6\nexpect /prefs/Obsolete_IntNumberOfPlayer == 1\nwait 0.5\ntap \"Bots 2\"\nwait 0.1");

    // Backing out of the first computer seat asks for the number again, and confirms nothing.
    press({"K"});
    EXPECT_EQ(panel.state, "SetAI");
    driver.Run("wait 0.5\ntap \"Bots 2\"\nwait 0.1");
    // K takes one step back, so five presses of J come to four that count, two for each of the two
    // computer seats.
    press({"J", "J", "K", "J", "J", "J"});
    EXPECT_EQ(panel.state, "ConfirmBeforeStart");
    EXPECT_EQ(std::ranges::count_if(panel.listCharItem, &CharacterSelectorItem::isAI), 2);
}

TEST_F(ToolScenes, ASeatThatHasLeftDoesNotHoldUpAPlayerWhoChoosesAgain) {
    driver.Run("scene DevSelect\nwait 0.1\ntap \"Two pads\"\nwait 0.1");
    for (const char* key : {"J", "J", "J", "Keypad 2", "K", "J"}) {
        driver.Run(fmt::format("key \"{}\"\nwait 0.1", key));
    }
    // The question for the number of computer fighters appears once no seat is waited for, as in
    // the test above.
    driver.Run("until text bots 6");
}

TEST_F(ToolScenes, TheSpareWidgetsWork) {
    const auto tap = [&](std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            driver.Run(fmt::format("tap {}\nwait 0.2", target));
        }
    };
    // Comes before the scene is loaded, as the hero buttons go by what the profile owns: the
    // single button that can be pressed further down is this hero's.
    TheProfile().AddItem("Oskri", 1);
    driver.Run("scene DevSelect\nwait 0.1");
    tap({"Spares", "Earn", "Earn", "Spend", "Ticket"});
    driver.Run("until text written 0\nuntil text 310 2\nwait 2");
    EXPECT_THAT(world.log.Lines(LogLevel::Info), testing::Contains("OnEnterDebugCommand Spend"));

    tap({"Arena", "Brawl"});
    const auto& modes = *FindFirst<HilightPlayModeButton>();
    // Brawl was tapped after Arena, so the highlight has to move and leave the first button white.
    EXPECT_EQ(modes.buttonBraw->Require<Image>().color, modes.hilightColor);
    EXPECT_EQ(modes.buttonArena->Require<Image>().color, colors::white);
    EXPECT_EQ(std::ranges::count_if(FindFirst<LockSelectCharacter>()->listCharacterButton, &Button::IsInteractable), 1);

    // The prompt closes in two ways, by a tap or by itself after about 3 seconds. Its object is
    // only switched off, so the reference remains valid for the check.
    for (const char* answer : {"tap Prompt\nwait 0.2", "wait 3.2"}) {
        tap({"Ask"});
        const SceneObject& prompt = *FindObject("Prompt");
        driver.Run(answer);
        EXPECT_FALSE(prompt.IsActive()) << answer;
    }

    const auto& fire = FindFirst<toggleParticleSystem>()->Require<ParticleSystem>();
    EXPECT_TRUE(fire.IsPlaying());
    tap({"Fire"});
    EXPECT_FALSE(fire.IsPlaying());

    tap({"Pay", "Reload"});
    driver.Run("until text \"Pick three\" 1\nexpect /profile/stamina/_currentQuantity == 4");
    // The one complaint expected of the whole test; an error from any of the earlier taps would
    // show up here too.
    EXPECT_THAT(Errors(), ElementsAre("Can't Get PVP admission"));
}

TEST_F(ToolScenes, TheFreeFighterTurnsEveryWayAndCastsByPattern) {
    driver.Run("scene DevSandbox\nwait 0.5\nhold W\nwait 0.5\nrelease W");
    EXPECT_THAT(Fighter(0).Forward(), IsNear(axis::forward, 0.2f));
    driver.Run("wait 4\nkey L\nkey D\nkey X\nwait 0.5\nkey J\nwait 0.1\nexpect /fighters/0/casts/0 == 1");

    // Counted beforehand, since the sandbox may already hold pickups; the check is on the
    // difference of one.
    const auto pickups = FindAll<PickupAbleObject>().size();
    driver.Run("key F8\nkey Space\nwait 2\nexpect /errors == []");
    EXPECT_EQ(FindAll<PickupAbleObject>().size(), pickups + 1);
}

TEST_F(ToolScenes, TheSandboxIsClearedByBeatingItsEnemiesAndRestartsAfterADeath) {
    driver.Run("scene DevSandbox\nwait 0.1\ntap Enemies\nwait 1");
    Fighter(1).DoDie();
    // Both enemies have to fall before the stage counts as cleared.
    Fighter(2).DoDie();
    driver.Run("until text \"STAGE CLEAR\" 1\nscene DevSandbox\nwait 0.1");

    Fighter(0).DoDie();
    driver.Run("until text \"GAME OVER\" 1\nkey J\nwait 0.3");
    // The first J after the message does not restart the game: the fighter is still dead 0.3
    // seconds later. It takes the second press to return to PLAY.
    EXPECT_TRUE(Fighter(0).IsDie());
    driver.Run("key J\nwait 0.1");
    EXPECT_EQ(FindFirst<GameLogicState>()->state, GameState::PLAY);
}

TEST_F(ToolScenes, TheExhibitsRun) {
    driver.Run("scene DevSandbox\nwait 0.1\ntap Forces\ntap Probes\ntap Scenery\ntap Widget\nhold D\nwait 0.7");
    EXPECT_EQ(world.Get<DebugLines>().Lines().size(), 3u);
    EXPECT_THAT(FindFirst<ConstainScale>()->Object().Scale(), IsNear(FindFirst<ConstainScale>()->globalScale, 0.05f));
    EXPECT_GT(FindFirst<ConstainLayer>()->Object().Scale().x, 1.5f);
    const auto& stretch = *FindFirst<TileWhenStretch>();
    // The texture repeats with the measured distance along x and once along y, so it is tiled and
    // not stretched.
    EXPECT_EQ(stretch.selfRenderer->material.tiling, Vec2(stretch.Get<DistanceChangDetection>()->dis, 1));

    using enum WSM::WidgetState;
    auto& widget = *FindFirst<WSM::AbstractWidget>();
    // The states are awaited in this order, one full round of the widget, with a limit for each.
    // The round ends in UPDATE, which the call of ReEnter below relies on.
    for (const auto state : {UPDATE, EXIT, READY_TO_DIE, ENTER, UPDATE}) {
        EXPECT_TRUE(world.RunUntil([&] { return widget.currentState == state; }, 2));
    }
    // Checked before the next steps, which log errors on purpose.
    EXPECT_THAT(Errors(), IsEmpty());

    // ReEnter is refused while the widget is in UPDATE, and the message names both the widget and
    // that state.
    widget.ReEnter();
    driver.Run("tap Retired\nwait 0.1");
    EXPECT_THAT(Errors(),
                ElementsAre("Widget Toastcall ReEnter in state UPDATE", HasSubstr("obsolete"), HasSubstr("obsolete")));
}

} // namespace
} // namespace scrimo
