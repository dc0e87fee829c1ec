/*
 * Plays the shop and the hero screens through taps and checks what the profile holds afterwards:
 * card offers, arena chests, free chests, skill upgrades and badges. The Shop fixture opens the
 * shop on a fixed day, and VisitWith swaps the stored offers while another tab is open. The tests
 * tap twice, leave early or run short of gold, since a purchase must take its price and give its
 * goods exactly once or not at all. The Heroes tests use the plain collection fixture and open
 * their tab themselves.
 */
#include "core/records/card_shop.h"
#include "core/tables/cards.h"
#include "frontend/screens/cards/upgrade_widgets.h"
#include "frontend/screens/notices.h"
#include "support/collection_test.h"

namespace scrimo {
namespace {

std::vector<CardShopItemModel> Offers() {
    return prefs::GetRecord<LastCardList>(GlobalPrefKey::StrLastCardList).value().listCardShopModel;
}

class Shop : public CollectionTest {
protected:
    Shop() {
        world.wallClock.Set(WallTime(std::chrono::days(20'000)));
        Tap({"ShopTab"});
    }

    // Leaves the shop before writing, so that the return opens it on the new record.
    void VisitWith(std::vector<CardShopItemModel> offers) {
        Tap({"PlayTab"});
        prefs::SetRecord(GlobalPrefKey::StrLastCardList, LastCardList{std::move(offers)});
        Tap({"ShopTab"});
    }
};

// Both TagloSlash offers share a card id, so a sale has to be recorded by position. The 300 gold
// is one short for Vosk, then pays 100 and 200 down to 0. A second sale of Offer2 would leave too
// little for Offer3.
TEST_F(Shop, OfTwoOffersOfOneCardTheOneBoughtIsSoldOnce) {
    VisitWith({{"Vosk", 301}, {"TagloSlash", 100}, {"TagloSlash", 100}, {"VoskBarrier", 200}});
    Tap({"Offer0"});
    Expect("Not enough gold!");
    driver.Run("tap Offer2\ntap Offer2\ntap Offer3\nwait 0.1");
    EXPECT_EQ(profile.goldAmount, 0);
    EXPECT_EQ(profile.GetCardById("TagloSlash")->collectedAmount, 1);
    EXPECT_EQ(Offers()[1].curCardAmount, 1);
    EXPECT_EQ(Offers()[2].curCardAmount, 0);
}

// The three lists fail for different reasons: two offers instead of four, an unknown card, and a
// negative price.
TEST_F(Shop, StoredOffersThatCannotBeUsedAreDrawnAnew) {
    const CardShopItemModel fine{"TagloSlash"};
    for (const auto& stored :
         {std::vector{fine, fine}, {fine, fine, fine, {"Nobody"}}, {fine, fine, fine, {"Vosk", -5}}}) {
        VisitWith(stored);
        ASSERT_EQ(Offers().size(), 4u);
        for (const CardShopItemModel& offer : Offers()) {
            const CardInfo card = FindCard(offer.cardId).value();
            // The first offer is a hero and the others are skills.
            EXPECT_EQ(card.type, offer.cardId == Offers()[0].cardId ? CardType::Character : CardType::Skill);
            EXPECT_EQ(offer.cardCost, (std::array{300, 1000, 3000}.at(static_cast<std::size_t>(card.rarity))));
        }
    }
}

TEST_F(Shop, AnArenaChestAndItsGemsChangeHandsTogetherOrNotAtAll) {
    std::set<int> outcomes;
    // Escape comes after a different number of frames in each pass, to interrupt the purchase at
    // different points.
    for (const int frames : {0, 1, 2, 3, 4, 60}) {
        profile.diamondAmount = 250;
        profile.goldAmount = 0;
        Tap({"ShopRare"});
        driver.Run("tap Buy");
        world.Step(frames);
        driver.Run("key Escape\nwait 0.5");
        // A chest costs 100 gems and holds 96 gold, so 150 gems must go with 96 gold and 250 gems
        // with none.
        EXPECT_EQ(profile.goldAmount, profile.diamondAmount == 150 ? 96 : 0);
        EXPECT_EQ(Route(), "/shop");
        outcomes.insert(profile.diamondAmount);
    }
    // Both outcomes must occur, or the delays would not have reached both sides of the payment.
    EXPECT_THAT(outcomes, testing::ElementsAre(150, 250));
}

TEST_F(Shop, TwoClicksInOneFrameBuyOneArenaChest) {
    // Enough for two chests at 100 each, so 150 left at the end proves that only one was sold, not
    // that the gems ran out.
    profile.diamondAmount = 250;
    Tap({"ShopRare"});
    // Both fingers find the queue empty and send the chain; the chest's screen drops the second as it opens.
    PostTap(1, "Buy");
    PostTap(2, "Buy");
    Collect();
    world.RunFor(3);
    EXPECT_EQ(profile.diamondAmount, 150);
    EXPECT_EQ(Route(), "/shop");
}

TEST_F(Shop, AFreeChestPaysOnceAndOnlyAfterItsWholeVideo) {
    std::vector<AnalyticsValue> placements;
    TheServices().analytics.eventReported.Bind(
        [&](const auto& event) { placements.push_back(event.parameters.at("placement")); });
    world.wallClock.Set(WallTime(std::chrono::days(40'000)));
    // Escape after one second abandons the video: no gems are paid, and the chest can be tapped
    // again at once.
    driver.Run("wait 0.1\ntap FreeDiamondWithAds\nwait 1\nkey Escape\nwait 0.5");
    EXPECT_EQ(profile.diamondAmount, 30);
    EXPECT_EQ(Route(), "/shop");

    Tap({"FreeDiamondWithAds"});
    WatchAd();
    Collect();
    Tap({"FreeDiamondWithAds"});
    Expect("Not ready yet!");
    Expect("8h 59min");
    EXPECT_EQ(profile.diamondAmount, 35);
    // The gold chest's video is its own, whatever its command held before.
    driver.Run("wait 1.5");
    Tap({"FreeGoldWithAds"});
    WatchAd();
    Collect();
    // The abandoned video is reported as well, but the tap answered with "Not ready yet!" is not.
    EXPECT_THAT(placements, testing::ElementsAre(AnalyticsValue("FreeChestFreeDiamondWithAds"),
                                                 AnalyticsValue("FreeChestFreeDiamondWithAds"),
                                                 AnalyticsValue("FreeChestFreeGoldWithAds")));

    const int gold = profile.goldAmount;
    EXPECT_GT(gold, 300);
    TheServices().settings.ads.enabled = false;
    // The clock moves on first, so that the refusal comes from the missing video and not from the
    // wait.
    driver.Run("clock 40000\nwait 1.5\ntap FreeGoldWithAds");
    Expect("No video is ready!");
    EXPECT_EQ(profile.goldAmount, gold);

    // A copy, which keeps the free skill chest's items as they were before the taps. Two taps must
    // add these once, even with ads switched off.
    const UserGameModel before = profile;
    driver.Run("wait 1.5\ntap FreeSkill\ntap FreeSkill");
    Collect();
    EXPECT_EQ(Holdings(profile), Holdings(before, before.chestSlotFreeSkill.chestModel.listItem));
}

using Heroes = CollectionTest;

TEST_F(Heroes, AnUpgradeNeedsCopiesAndGold) {
    profile.AddItem("PelorinBolt", 3);
    // One short of the price: the upgrade below takes 1000 gold to 870, which is 130.
    profile.goldAmount = 129;
    Tap({"HeroesTab", "HeroIcon: Pelorin", "UpgradeSkill2", "UpgradeSkill1"});
    Expect("Not enough gold!");
    EXPECT_THAT(profile.newCharacterCardsId, testing::IsEmpty());

    profile.goldAmount = 1000;
    // The first tap uses up the three copies. The second finds 0 of 6 and changes nothing,
    // although 870 gold would cover the 168.
    driver.Run("wait 1.5\ntap UpgradeSkill1\ntap UpgradeSkill1");
    Expect("0/6");
    Expect("168");
    EXPECT_EQ(profile.GetCardById("PelorinBolt")->currentLevel, 2);
    EXPECT_EQ(profile.goldAmount, 870);
}

TEST_F(Heroes, ASkillEarnsABadgeOnlyOnceItsHeroIsOwned) {
    Tap({"HeroesTab"});
    // Runs a frame before reading, so that the icons can follow the profile. The first value is
    // the general heroes badge, the second the one on Vosk's icon.
    const auto badges = [&] {
        world.Step();
        return std::pair(FindFirst<NoticeHeroes>()->icon->IsActiveSelf(),
                         FindObject("HeroIcon: Vosk")->Require<NoticeEachChar>().icon->IsActiveSelf());
    };
    profile.newCharacterCardsId.clear();
    profile.AddItem("VoskBarrier", 3);
    EXPECT_EQ(badges(), std::pair(false, false));
    // No card is added here, so ownership alone must light both badges for the skill gained
    // earlier.
    profile.GetCardById("Vosk")->isUnlock = true;
    EXPECT_EQ(badges(), std::pair(true, true));
}

} // namespace
} // namespace scrimo
