/*
 * Plays the chest counter by taps and compares what the profile holds with two fixed draws that
 * take turns. The constructor puts both draws into the shared table and sets its index to 0, so a
 * test can tell which draw comes next: first, second, first and so on. An opening by OpenChest
 * credits its draw when it is collected; one by OwnedRare credits it at once and swaps it on a
 * re-roll.
 */
#include "core/tables/chest_item_lookup.h"
#include "frontend/screens/chests/drop_rates.h"
#include "support/collection_test.h"

namespace scrimo {
namespace {

class CounterChests : public CollectionTest {
protected:
    CounterChests() {
        table.listRareChestResult = {{.listItem = first}, {.listItem = second}};
        table.rareIndex = 0;
        Tap({"ChestsTab"});
    }

    void ReRoll() {
        driver.Run("until text Re-roll 5\nwait 0.5\ntap ReRoll");
        WatchAd();
    }

    // Both draws are initialised before the constructor's body runs, so it can fill the table from
    // them although they are declared below it.
    const std::vector<ItemInChest> first{{"Pelorin", 2}, {"Vosk", 1, Rarity::LEGENDARY}, {"GoldPouch", 120}};
    const std::vector<ItemInChest> second{{"Korvu", 4}, {"GoldPouch", 90}};
    ChestItemLookup& table = ChestItemLookup::Instance();
};

TEST_F(CounterChests, TheChestInFrontIsBoughtForExactlyItsPrice) {
    profile.diamondAmount = 499;
    driver.Run("tap RightChest\ntap LeftChest\nwait 1"); // The second comes while the ring turns.
    Tap({"BuyChest"});
    Expect("Not enough gems!");
    profile.diamondAmount = 500;
    driver.Run("wait 1.5\ntap BuyChest");
    Expect("New chest!");
    Expect("Legend (1)");
    EXPECT_EQ(profile.diamondAmount, 0);
    EXPECT_EQ(profile.legendChestCount, 1);
}

TEST_F(CounterChests, ADrawIsCreditedOnlyWhenItIsTaken) {
    profile.rareChestCount = 2;
    const UserGameModel before = profile;
    // The first draw is shown here but left behind, so the opening that follows must credit the
    // second one, and of the two chests one must remain.
    driver.Run("wait 0.1\ntap OpenChest\nuntil text Collect 5");
    Tap({"PlayTab", "ChestsTab"});
    EXPECT_EQ(Holdings(profile), Holdings(before));

    Tap({"OpenChest"});
    Collect();
    EXPECT_TRUE(TheServices().houseAd.IsShowing());
    EXPECT_EQ(Holdings(profile), Holdings(before, second));
    EXPECT_EQ(profile.rareChestCount, 1);
}

TEST_F(CounterChests, AnOpeningThatIsLeftCanBeBegunAgain) {
    profile.rareChestCount = 1;
    for (const char* wayOut : {"tap PlayTab\nwait 0.07", "tap Options\nwait 0.5"}) {
        driver.Run(fmt::format("wait 0.1\ntap OpenChest\nwait 1\n{}\nkey Escape\nwait 2", wayOut));
    }
    Tap({"OpenChest"});
    Collect();
    EXPECT_EQ(profile.rareChestCount, 0);
}

TEST_F(CounterChests, AVisitAllowsFourReRollsAndThenOwesNoAd) {
    profile.rareChestCount = 1;
    const UserGameModel before = profile;
    // A skipped ad changes neither the draw nor the count. The four whole ads then give second,
    // first, second, first, so first is what Collect must credit.
    driver.Run("wait 0.1\ntap OpenChest\nuntil text Re-roll 5\ntap ReRoll\nwait 1\ntap Skip\nwait 0.1");
    for (int count = 0; count < 4; ++count) {
        ReRoll();
    }
    Expect("Collect");
    EXPECT_EQ(FindObject("ReRoll"), nullptr);
    Collect();
    EXPECT_FALSE(TheServices().houseAd.IsShowing());
    EXPECT_EQ(Holdings(profile), Holdings(before, first));
}

TEST_F(CounterChests, ByChainTheProfileHoldsExactlyTheDrawThatIsShown) {
    profile.rareChestCount = 1;
    profile.GetCardById("Pelorin")->collectedAmount = 0; // Owned without spare copies, it must stay owned.
    const UserGameModel before = profile;
    driver.Run("wait 0.1\ntap OwnedRare\nwait 1");
    EXPECT_EQ(Holdings(profile), Holdings(before, first));
    // Equal holdings also prove that the former draw was taken back: once second replaces first,
    // Korvu is up by 4 and Vosk is gone again.
    for (const auto* draw : {&second, &first, &second}) {
        ReRoll();
        EXPECT_EQ(Holdings(profile), Holdings(before, *draw));
    }
    Expect("Collect");
    EXPECT_EQ(FindObject("ReRoll"), nullptr);
    Collect();
    EXPECT_EQ(Route(), "/chests");
    EXPECT_EQ(profile.rareChestCount, 0);
    EXPECT_THAT(profile.newCharacterCardsId, testing::Not(testing::Contains("Vosk")));
}

TEST_F(CounterChests, RatesCountEntriesWithTheRarestOnTop) {
    Tap({"Rates"});
    std::vector<std::string> rows;
    for (const RateItem* row : FindAll<RateItem>()) {
        rows.push_back(row->itemId + " " + row->textChance->Text());
    }
    // Entries count and amounts do not: GoldPouch has 2 of the 5 entries, 40%, and the others 1 of
    // 5, 20%. Vosk leads by its rarity, not by its chance.
    EXPECT_THAT(rows, testing::ElementsAre("Vosk 20.00%", "GoldPouch 40.00%", "Korvu 20.00%", "Pelorin 20.00%"));
    driver.Run("key Escape\nwait 0.5");
    EXPECT_EQ(Route(), "/chests");
}

} // namespace
} // namespace scrimo
