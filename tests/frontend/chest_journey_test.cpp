/*
 * Plays two long paths through the game by scripted taps, checking the profile along the way. One
 * goes from an arena win to its chest, from the chest to a hero upgrade, and back into the arena
 * with more health. The other buys a shop offer, starts a new game on the same data folder, and
 * then crosses midnight. Both move the clock by hand instead of waiting, and each step builds on
 * the gold, cards and timers left by the one before.
 */
#include "core/records/card_shop.h"
#include "core/tables/arena_lookup.h"
#include "fighters/player_control.h"
#include "services/storage/temporary_folder.h"
#include "support/collection_test.h"

#include <nlohmann/json.hpp>

namespace scrimo {
namespace {

class ChestJourney : public CollectionTest {
protected:
    /// Enters the arena and returns the health that the player's hero starts with.
    double EnterArena() {
        Tap({"Arena", "Auto"});
        driver.Run("until scene Team\nwait 1\ntap Fight\nuntil scene Arena\nwait 2");
        // Read two seconds after the arena has loaded, from the first fighter in the list.
        return driver.State()["fighters"][0]["maxHealth"];
    }

    /// The rivals lose their health again and again, so the outcome does not hang on the balance of the heroes.
    void Win() {
        const PlayerControl& hero = *PlayerControl::listAllPlayer().front();
        // The condition deals the damage itself before it looks at the scene, so rivals that come
        // back are struck again until the result screen appears.
        driver.RunUntil(
            [&] {
                for (PlayerControl* fighter : PlayerControl::listAllPlayer()) {
                    if (fighter->hitObject->m_team != 0) {
                        fighter->hitObject->TakeDamage({.damage = 10'000,
                                                        .attacker = hero.Object(),
                                                        .attackerInCharge = hero.Object(),
                                                        .damageFrom = DamageFrom::EXPLODE});
                    }
                }
                return world.scenes.Active().Name() == "ArenaResult";
            },
            120, "the battle was not won");
    }
};

TEST_F(ChestJourney, AnArenaWinBecomesAStrongerHero) {
    TheServices().settings.ads.enabled = false;
    // A short drop list makes sure that the chest holds cards of the hero that is upgraded later.
    ArenaLookup::Instance().listArena[0].listDropCardId = {"Pelorin", "PelorinBolt", "PelorinTripleKick"};
    const double firstHealth = EnterArena();
    Win();
    driver.Run("until text Done\nwait 1\ntap Done\nuntil scene Menu");
    Expect("New chest!");
    driver.Run("wait 3");
    EXPECT_EQ(profile.goldAmount, 320);

    Tap({"ChestSlot0", "StartUnlock"});
    // The chest takes three hours, 10800 seconds. At 10790 its state must still be 2; ten more
    // seconds finish the timer.
    driver.Run("clock 10790\nwait 0.1\nexpect /profile/listChestSlot/0/state == 2\nwait 10\ntap ChestSlot0");
    Collect();
    EXPECT_EQ(profile.goldAmount, 320 + 96);
    EXPECT_EQ(profile.GetCardById("Pelorin")->collectedAmount, 1 + 2);

    Tap({"HeroesTab", "HeroIcon: Pelorin", "UpgradeHero"});
    Expect("Level 2 Pelorin");
    EXPECT_EQ(profile.goldAmount, 320 + 96 - 130);
    Tap({"PlayTab"});
    // A second fight is entered only to compare the starting health after the upgrade.
    EXPECT_GT(EnterArena(), firstHealth);
}

TEST(ShopJourney, OffersAndTimersLastThroughARestartAndOffersChangeAtMidnight) {
    const TemporaryFolder folder;
    // This is 21:50 UTC, and the offset of two hours makes it 23:50 local time, ten minutes before
    // the offers change.
    const WallTime lateEvening = WallTime(std::chrono::days(20'000)) + std::chrono::minutes(21 * 60 + 50);
    std::optional<drive::Driver> game;
    const auto startAt = [&](WallTime utc) {
        // Emplacing destroys the running game before it builds the next one. Only the data folder
        // carries over, so the clock and its offset have to be set again each time.
        game.emplace(drive::DriverOptions{.dataFolder = folder.Path(), .printFrom = LogLevel::Error});
        game->GetWorld().wallClock.Set(utc);
        game->GetWorld().wallClock.utcOffset = std::chrono::hours(2);
    };
    const auto offers = [] { return prefs::GetRecord<LastCardList>(GlobalPrefKey::StrLastCardList).value(); };

    startAt(lateEvening);
    EnterMenu(*game);
    TheProfile().goldAmount = 10'000;
    game->Run("tap ShopTab\nwait 0.5\ntap Offer1");
    // Taken after the purchase, so the list that has to survive the restart includes the sold
    // offer.
    const LastCardList firstDay = offers();
    const CardShopItemModel bought = firstDay.listCardShopModel[1];

    // It is now 23:55:30 local time. A countdown of four hours begun in the first game has 14070
    // seconds left, hence "3h 54min". The second tap on the sold offer must not charge again.
    startAt(lateEvening + std::chrono::seconds(330)); // The first game was given no chance to quit.
    game->Run(
        "until text Arcade\nwait 1\ntap ShopTab\nuntil text Sold 1\nuntil text \"3h 54min\" 1\ntap Offer1\nwait 1");
    EXPECT_EQ(ToJson(offers()), ToJson(firstDay));
    EXPECT_EQ(TheProfile().goldAmount, 10'000 - bought.cardCost);
    EXPECT_EQ(TheProfile().GetCardById(bought.cardId)->collectedAmount, 1);

    // Another 300 seconds lead to shortly after midnight. The new offers may not repeat any card
    // of the first day.
    game->Run("tap PlayTab\nwait 0.5\nclock 300\ntap ShopTab\nwait 0.5");
    const LastCardList secondDay = offers();
    for (const CardShopItemModel& offer : secondDay.listCardShopModel) {
        EXPECT_FALSE(firstDay.IsContain(offer.cardId));
        EXPECT_EQ(offer.curCardAmount, 1);
    }
}

} // namespace
} // namespace scrimo
