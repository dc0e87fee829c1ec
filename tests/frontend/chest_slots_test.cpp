/*
 * Checks the chest slots of the menu, both through taps on the dialogs and by running the commands
 * directly. A chest is put into the profile, the clock or the gems are changed, and then the
 * profile is compared with what the player should own. Several tests look for what must not
 * happen: paying twice, paying without receiving, or a change caused by a bad index or stored
 * name. Tests that expect logged errors take them out and compare them.
 */
#include "core/tables/arena_lookup.h"
#include "frontend/commands/chest_commands.h"
#include "frontend/commands/profile_commands.h"
#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/screens/notices.h"
#include "support/collection_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChestSlots : public CollectionTest {
protected:
    // The result refers to the slot itself, so a test that keeps it sees later changes of state
    // through it.
    ChestSlot& Win(ChestType type) {
        const std::string arena = profile.GetCurrentArena().arenaId;
        const int index =
            profile.AssignEmptyChest(arena, ArenaLookup::Instance().GetChestSlotRewardFromArena(arena, type));
        world.Step();
        return *FindChestSlot(index);
    }
};

TEST(CountdownText, ShowsTheTwoLargestUnits) {
    // Units are cut off, not rounded: 3599.9 seconds stay "59min 59sec" and do not become an hour,
    // and half a second already shows as zero.
    for (const auto& [seconds, text] :
         {std::pair{10770.0, "2h 59min"}, {3600.0, "1h 0min"}, {3599.9, "59min 59sec"}, {0.5, "0min 0sec"}}) {
        EXPECT_EQ(CountdownText(seconds), text);
    }
}

TEST_F(ChestSlots, OneTimerRunsAtATimeAndGemsSkipTheWait) {
    const ChestSlot& rare = Win(ChestType::Rare);
    const ChestSlot& epic = Win(ChestType::Epic);
    EXPECT_TRUE(NoticeChest::ChestSlotCanOpen());
    Tap({"ChestSlot0", "StartUnlock"});
    EXPECT_EQ(rare.state, ChestSlotState::Unlocking);
    // While one timer runs, no other slot counts as ready to be opened.
    EXPECT_FALSE(NoticeChest::ChestSlotCanOpen());
    Expect("2h 59min");

    // One gem short of the price of 96, so the dialog must refuse and leave the chest locked.
    profile.diamondAmount = 95;
    Tap({"ChestSlot1", "OpenNow"});
    Expect("Another chest is already unlocking.");
    Expect("Not enough gems!");
    EXPECT_EQ(epic.state, ChestSlotState::Locked);

    // The claim is worked out on a copy while the slot still holds its reward. The real profile
    // must match it after two taps, so the second tap may neither pay nor give anything more.
    UserGameModel expected = profile;
    expected.ClaimSlot(epic);
    expected.diamondAmount = 0;
    profile.diamondAmount = 96;
    driver.Run("wait 1.5\ntap OpenNow\ntap OpenNow");
    Collect();
    EXPECT_EQ(Holdings(profile), Holdings(expected));
    EXPECT_EQ(Route(), "/play/arcade");
}

TEST_F(ChestSlots, ThePriceFollowsTheClockAndTheDialogTurnsFreeAtTheEnd) {
    const ChestSlot& chest = Win(ChestType::Rare);
    EXPECT_EQ(UnlockPrice(chest), 36);
    profile.UnlockChest(0);
    // The price is one gem for each full 300 seconds left. Setting the clock back 3000 leaves
    // 13800, so 46; moving on 13500 leaves 300, so 1; one second more leaves 299, which rounds
    // down to 0.
    for (const auto& [jump, price] : {std::pair{-3000, 46}, {13500, 1}, {1, 0}}) {
        world.wallClock.Move(jump);
        EXPECT_EQ(UnlockPrice(chest), price);
    }
    Tap({"ChestSlot0"});
    // This passes the end of the timer while the dialog is open, so its button has to change to
    // the free one.
    driver.Run("clock 300\nwait 0.1\ntap OpenFree");
    Collect();
    EXPECT_EQ(profile.diamondAmount, 30);
    EXPECT_EQ(profile.goldAmount, 396);
}

TEST_F(ChestSlots, TheBackKeyAtAnyMomentGivesTheChestAndItsPriceTogether) {
    profile.diamondAmount = 10'000;
    // The delays place the key press at different moments of the opening, from the same frame as
    // the tap to long after it.
    for (const int frames : {0, 1, 2, 3, 4, 5, 6, 7, 30, 130}) {
        const ChestSlot& chest = Win(ChestType::Rare);
        profile.UnlockChest(0);
        const int gold = profile.goldAmount;
        const int gems = profile.diamondAmount;
        Tap({"ChestSlot0"});
        driver.Run("tap OpenNow");
        world.Step(frames);
        driver.Run("key Escape\nwait 0.5");

        const bool isClaimed = chest.state == ChestSlotState::Empty;
        // Both amounts are compared as a pair: either 96 gold for 35 gems or nothing for nothing.
        // The price is 35, not 36, because the timer has already run a little and only full 300
        // seconds count.
        EXPECT_EQ(std::pair(profile.goldAmount - gold, gems - profile.diamondAmount),
                  isClaimed ? std::pair(96, 35) : std::pair(0, 0));
        EXPECT_EQ(Route(), "/play/arcade") << frames;
        EXPECT_TRUE(CommandManagerSingleton::Instance().IsIdle()) << frames;
        // An unclaimed chest would keep slot 0 occupied, and the next round would win its chest
        // into another slot.
        profile.listChestSlot[0].state = ChestSlotState::Empty;
    }
}

TEST_F(ChestSlots, CommandsPayNothingThatIsNotDue) {
    Win(ChestType::Legend);
    Win(ChestType::Legend).state = ChestSlotState::Empty;
    const UserGameModel before = profile;
    // Slot 1 has just been emptied, and -1 is no slot at all.
    for (const int index : {-1, 0, 1, 4}) { // 0 is locked, and costs more than the player has.
        RunCommand<OpenAndClaimChestSlotCommand>([&](auto& command) { command.slotIndex = index; });
        RunCommand<UnlockNowChestSlotCommand>([&](auto& command) { command.slotIndex = index; });
    }
    RunCommand<UnlockChestSlotCommand>([](auto& command) { command.slotIndex = 1; });
    prefs::SetString(GlobalPrefKey::StrSelectFreeChestType, "FreeSkill");
    RunCommand<OpenAndClaimFreeChestCommand>();
    // Comparing the whole profile also catches a change outside the chests.
    EXPECT_EQ(profile, before);
}

TEST_F(ChestSlots, AStoredNameThatIsNoTypeIsLoggedAndChangesNothing) {
    // With a chest in stock and a free one unlocked, a command that fell back to some default type
    // would have something to hand out, and the comparison would show it.
    profile.rareChestCount = 1;
    profile.chestSlotFreeDiamond.state = ChestSlotState::Unlocked;
    const UserGameModel before = profile;
    for (const auto key : {GlobalPrefKey::StrSelectFreeChestType, GlobalPrefKey::StrSelectOldChestType,
                           GlobalPrefKey::StrSelectShopChestType}) {
        prefs::SetString(key, "Mythic");
    }
    RunCommand<OpenAndClaimFreeChestCommand>();
    RunCommand<OpenOldChestCommand>();
    RunCommand<ClaimChestShopCommand>();
    EXPECT_EQ(profile, before);
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("Mythic"))));
}

TEST_F(ChestSlots, ItemCommandsChangeTheProfile) {
    RunCommand<AddItemCommand>([](auto& command) {
        command.cardId = "Vosk";
        command.amount = 2;
    });
    RunCommand<RemoveCurrencyCommand>([](auto& command) {
        command.currency = ItemToAdd::Gold;
        command.amount = 120;
    });
    // Run without settings, the command stands on Card, which it cannot remove; it logs that and
    // takes nothing.
    RunCommand<RemoveCurrencyCommand>();
    EXPECT_EQ(profile.GetCardById("Vosk")->collectedAmount, 2);
    EXPECT_EQ(profile.goldAmount, 180);
    EXPECT_THAT(TakeErrors(), ElementsAre("RemoveCurrencyCommand not support type Card"));
}

TEST_F(ChestSlots, TheMenuAnnouncesANewChestAndAMoveOnce) {
    driver.Run("scene Team");
    // The arena is stored before the score rises, so the menu finds a different one and announces
    // the move.
    prefs::SetString(GlobalPrefKey::StrLastArenaIdBeforeUpdate, profile.GetCurrentArena().arenaId);
    profile.AddArenaScore(500);
    Win(ChestType::Epic);
    driver.Run("scene Menu");
    Expect("New chest!");
    Expect("You are in a new arena!");
    Expect("You are here");
    EXPECT_THAT(TakeErrors(), ElementsAre("show change arena animation"));
    // Taps and the back key during the announcements must not keep the player from ending up on
    // the arena page.
    driver.Run("wait 0.5\ntap ShopTab\nwait 0.5\nkey Escape\nwait 2");
    EXPECT_EQ(Route(), "/arenas");

    // On the second visit nothing may be announced again, and the stored notes are back to their
    // empty values.
    driver.Run("scene Menu\nwait 3");
    EXPECT_EQ(Route(), "/play/arcade");
    EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrNewChestAlert), "");
    EXPECT_EQ(prefs::GetInt(GlobalPrefKey::IntNewChestSlotIndex), -1);
}

} // namespace
} // namespace scrimo
