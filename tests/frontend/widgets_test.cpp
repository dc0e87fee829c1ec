/*
 * Tests single menu widgets without the full menu: each is built on a bare canvas, driven by
 * direct calls, clock jumps or frames, and checked through its labels, the profile, the stored
 * records and the error log. Make fills in a widget's fields before the widget starts. Several
 * tests follow the admission ticket, which one widget writes to the preferences and another reads
 * back before it takes the fee. Expected amounts build on the fixture's starting profile of 300
 * gold, 30 diamonds and 5 stamina.
 */
#include "content/kit/kit.h"
#include "content/menu/price_tag.h"
#include "core/records/admissions.h"
#include "core/records/prefs.h"
#include "frontend/screens/play/arcade_entry.h"
#include "frontend/screens/play/league_entry.h"
#include "frontend/screens/team/team_panel.h"
#include "frontend/screens/wallet/stamina.h"
#include "frontend/screens/wallet/wallet.h"
#include "frontend/widgets/shop_ui.h"
#include "frontend/widgets/small_widgets.h"
#include "support/profile_test.h"

namespace scrimo {
namespace {

class MenuWidgets : public ProfileTest {
protected:
    /// A component that is set up before it is created, on an element of its own.
    template <class T> T& Make(const std::function<void(T&)>& setUp) {
        // The setup runs inside AddChild's callback, while the child is still being built, so the
        // component already has its labels and prices when it starts. It is looked up again
        // afterwards because the callback returns nothing.
        return screen.AddChild("Widget", [&](SceneObject& object) { setUp(PlaceAt(object, {}).Object().Add<T>()); })
            .template Require<T>();
    }
    Label& NewLabel(std::string text = "") { return kit::Text(screen, std::move(text), {}); }
    RefillableItemUI& NewStaminaCounter() {
        return Make<RefillableItemUI>([this](auto& counter) {
            counter.textQuantity = NewLabel();
            counter.textRefillCountdown = NewLabel();
        });
    }

    // Initialized after the ProfileTest base, so the world that holds the canvas exists by then.
    SceneObject& screen = AddCanvas(CreateObject("Screen")).Object();
};

TEST_F(MenuWidgets, StaminaIsCreditedOnceAndKeepsTheRunningPeriod) {
    const RefillableItemUI& counter = NewStaminaCounter();
    // A second counter on the same profile: if each credited the stamina for itself, the amounts
    // below would be too high.
    NewStaminaCounter();
    profile.RemoveStamina(3);
    // A unit takes 600 seconds. From 2 stamina, 1500 seconds give two units and leave 300 seconds
    // of the third; the 30 frames bring the display to 04:59.
    world.wallClock.Move(1500);
    world.Step(30);
    EXPECT_EQ(counter.textQuantity->Text(), "4/5");
    EXPECT_EQ(counter.textRefillCountdown->Text(), "04:59");

    // The jumps add up. Going far back credits nothing, and returning with 298 seconds more leaves
    // the running period just short of its end, so the stamina stays at 4. Two more seconds
    // complete it, and the last jump stops at the maximum of 5.
    for (const auto& [jump, stamina] : {std::pair{-1e9, 4}, {1e9 + 298, 4}, {2.0, 5}, {1e9, 5}}) {
        world.wallClock.Move(jump);
        world.Step(2);
        EXPECT_EQ(profile.stamina.currentQuantity(), stamina) << jump;
    }
    EXPECT_FALSE(counter.textRefillCountdown->Object().IsActive());
    profile.RemoveStamina(5);
    // Far more periods pass than there is room for, and the refill still ends at 5.
    world.wallClock.Move(1e9);
    world.Step(2);
    EXPECT_EQ(counter.textQuantity->Text(), "5/5");
}

TEST_F(MenuWidgets, ACounterEndsOnTheNewestAmountExactly) {
    const Label& label = *Make<PanelUserGold>([this](auto& panel) { panel.textGold = NewLabel(); }).textGold;
    world.RunFor(0.3f);
    // The label is still counting up at this point, so the new amount below arrives in the middle
    // of a run.
    EXPECT_NE(label.Text(), "300");
    // Too large for a float to hold exactly: the nearest one is 123,456,792. The last digits
    // therefore show whether the count ends on the integer itself.
    profile.goldAmount = 123'456'789;
    world.RunFor(1.5f);
    EXPECT_EQ(label.Text(), "123,456,789");
}

TEST_F(MenuWidgets, GemsBuyGoldOnlyWhileThereAreEnough) {
    auto& trade = Make<GemToGoldButton>([this](auto& button) {
        button.Object().template Add<Button>();
        button.textGold = NewLabel();
        button.textPrice = AddPriceTag(screen, KVCurrency::DIAMOND).price;
    });
    EXPECT_TRUE(trade.Require<Button>().IsInteractable());
    // Spends all 30 diamonds on 1000 gold. No frame runs before the checks, so the call itself has
    // to disable the button and recolor the price.
    trade.ConvertGemToGold();
    EXPECT_EQ(std::pair(profile.goldAmount, profile.diamondAmount), std::pair(1300, 0));
    EXPECT_FALSE(trade.Require<Button>().IsInteractable());
    EXPECT_EQ(trade.textPrice->text->color, trade.textPrice->colorNotEnough);
}

TEST_F(MenuWidgets, AFeeIsCheckedAgainstTheBalanceOfItsOwnCurrency) {
    using enum KVCurrency;
    std::string outcome;
    auto& league = Make<EnterRankUI>([](auto& screen) { screen.leagueName = LeagueName::STORY; });
    league.listPvpReward = {{GOLD, 100}};
    league.eventConfirmPvp.Bind([&] { outcome = "ticket"; });
    league.eventNotEnoughMoney.Bind([&] { outcome = "money"; });
    league.eventNotEnoughStamina.Bind([&] { outcome = "stamina"; });
    // The refused fees are one above the balance, and the last one equals it, which is enough.
    // That case must stay last: it is the only one to write a ticket, and the loop expects none at
    // the start of each pass.
    const std::pair<CurrencyModel, const char*> cases[] = {{{GOLD, 301}, "money"},
                                                           {{DIAMOND, 31}, "money"},
                                                           {{STAMINA, 6}, "stamina"},
                                                           {{ADS, 0}, ""},
                                                           {{GOLD, 300}, "ticket"}};
    for (const auto& [fee, expected] : cases) {
        EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrPVPAdmission), "");
        outcome.clear();
        league.listPvpFree = {fee};
        // Picks entry 0 of both the fee list and the reward list, so the two must be filled alike.
        league.SetPvpBet(0);
        EXPECT_EQ(outcome, expected);
    }
    EXPECT_EQ(profile.goldAmount, 300) << "checking never spends";
    EXPECT_THAT(Errors(), testing::ElementsAre("pvp fee not support ADS"));
}

TEST_F(MenuWidgets, ALeagueIsEnteredAtTheTierWhoseToggleIsOnAndAtNoneWhileNoneIs) {
    using enum KVCurrency;
    auto& league = Make<EnterRankUI>([](auto& screen) { screen.leagueName = LeagueName::STORY; });
    // The fees differ by tier and are all affordable, so the bet on the ticket tells which toggle
    // was used.
    league.listPvpFree = {{GOLD, 1}, {GOLD, 2}, {GOLD, 3}};
    league.listPvpReward = {{GOLD, 10}, {GOLD, 20}, {GOLD, 30}};
    auto& play = Make<PlayButton>([&](auto& button) {
        button.enterRank = league;
        const PriceTag fee = AddPriceTag(screen, GOLD);
        button.pricePvpFee = fee.price;
        button.feeCurrentcySprite = fee.currency;
        for (int tier = 0; tier < difficultyTierCount; ++tier) {
            button.toggle.emplace_back(screen.AddChild("Tier").template Add<Toggle>());
        }
    });
    // No toggle is on yet, so no ticket may be written.
    play.PlayGame();
    EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrPVPAdmission), "");
    play.toggle[1]->SetOn(true);
    play.PlayGame();
    EXPECT_EQ(prefs::GetRecord<PVPAdmission>(GlobalPrefKey::StrPVPAdmission).value().bet, (CurrencyModel{GOLD, 2}));
}

TEST_F(MenuWidgets, TheRankPipsShowTheWinsWhileThereAreEnoughOfThem) {
    auto& progress = Make<CurrentRankProgressUI>([this](auto& ui) {
        ui.textRankUp = NewLabel();
        for (int pip = 0; pip < 3; ++pip) {
            ui.listProgress.emplace_back(screen.AddChild("Pip").template Add<Button>());
        }
    });
    // Draws the pips as text: a blank is a hidden pip, a star a lit one and a dot one still to be
    // won. With 1 win of 2, three pips would read "*. ".
    const auto pips = [&progress] {
        std::string strip;
        for (const Button* pip : progress.listProgress) {
            strip += !pip->Object().IsActive() ? ' ' : pip->IsInteractable() ? '*' : '.';
        }
        return strip;
    };
    const std::string litLine = "ScreenPip";
    // Too few pips for the wins or for the rank leave them as they were.
    const std::tuple<int, int, std::string, bool> cases[] = {
        {1, 3, "*..", false}, {3, 3, "***", false}, {0, 2, ".. ", false}, {4, 3, ".. ", true}, {1, 4, ".. ", true}};
    // The cases build on each other. Four wins or a rank of four exceed the three pips, so the
    // strip keeps the ".. " left by 0 of 2 while the text still changes and one error is logged.
    for (const auto& [wins, needed, shown, isTooFew] : cases) {
        // Starts each case with an empty log, so that the counts of errors and of lit pips belong
        // to this case alone.
        world.log.Clear();
        progress.SetCurrentRankProgress(wins, needed);
        EXPECT_EQ(pips(), shown) << wins << "/" << needed;
        EXPECT_EQ(progress.textRankUp->Text(), fmt::format("Rank Up\r\n{}/{}", wins, needed));
        EXPECT_EQ(Errors().size(), isTooFew ? 1u : 0u);
        EXPECT_EQ(std::ranges::count(world.log.Lines(LogLevel::Info), litLine), isTooFew ? 0 : wins);
    }
    // Removes the error that the last case logs on purpose.
    world.log.Clear();
}

TEST_F(MenuWidgets, ATicketThatCannotBeReadCountsAsMissing) {
    // Two ways to be unreadable: this JSON breaks off, while the 7 below is valid JSON but not a
    // record.
    prefs::SetString(GlobalPrefKey::StrArenaAdmission, R"({"bet":[)");
    prefs::SetString(GlobalPrefKey::StrPVPAdmission, "7");
    auto& payer = screen.Add<SetPrefPlayMode>();
    bool hasFailed = false;
    payer.eventSetPlayModeError.Bind([&] { hasFailed = true; });
    // The error event must come before anything is paid or stored: stamina stays at 5 and no play
    // mode is selected.
    payer.SetPlayModePvpArena();
    EXPECT_TRUE(hasFailed);
    EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrSelectPlayMode), "");
    EXPECT_EQ(profile.stamina.currentQuantity(), 5);

    auto& confirm = Make<PanelPvpConfirm>([this](auto& panel) {
        panel.textCost = NewLabel();
        panel.textReward = NewLabel();
        panel.currencySpriteCost = panel.currencySpritReward = AddPriceTag(screen, KVCurrency::GOLD).currency;
    });
    // Unlike the payer above, this panel falls back to a default ticket: a reward of 100 for a fee
    // of one stamina, which takes the 5 down to 4.
    EXPECT_EQ(confirm.textReward->Text(), "100");
    confirm.PayPvpFree();
    EXPECT_EQ(profile.stamina.currentQuantity(), 4);
    EXPECT_THAT(Errors(),
                testing::ElementsAre("SetPrefPlayMode can't load admission data ARENA", "Can't Get PVP admission"));
}

TEST_F(MenuWidgets, ATicketThatNoModeScreenCouldWriteIsNotPaid) {
    using enum KVCurrency;
    auto& payer = screen.Add<SetPrefPlayMode>();
    int failures = 0;
    payer.eventSetPlayModeError.Bind([&] { ++failures; });
    // This record reads well but its value is out of range. Taking a fee of -1000 from 300 gold
    // would leave 1300.
    prefs::SetRecord(GlobalPrefKey::StrPVPAdmission, PVPAdmission{.bet = {GOLD, -1000}});
    payer.SetPlayModePvpStandard();
    // One stamina is affordable here and in the next ticket, so the refusal can only come from the
    // tier or the wave index.
    prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission,
                     ArcadeAdmission{.bet = {STAMINA, 1}, .difficultTier = 7, .rewardCurrency = {DIAMOND, 10}});
    payer.SetPlayModeStory();
    prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission,
                     ArcadeAdmission{.bet = {STAMINA, 1}, .randArcadeWaveIndex = 99, .rewardCurrency = {DIAMOND, 10}});
    payer.SetPlayModeStory();
    EXPECT_EQ(failures, 3);
    // Three refusals must leave both balances untouched.
    EXPECT_EQ(std::pair(profile.goldAmount, profile.stamina.currentQuantity()), std::pair(300, 5));
    EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrSelectPlayMode), "");
}

TEST_F(MenuWidgets, AButtonForOneDifficultyWritesItsOwnTicket) {
    // Starts away from 0, so that the 0 at the end shows that choosing a difficulty resets the
    // wave.
    prefs::SetInt(GlobalPrefKey::IntArcadeCurrentWaveIndex, 3);
    Make<PanelArcadeButton>([this](auto& button) {
        button.difficultTier = 2;
        button.playCost = {KVCurrency::DIAMOND, 30};
        button.textPricePlayCost = AddPriceTag(screen, KVCurrency::DIAMOND).price;
    }).SelectArcadeDifficultTier();
    const auto ticket = prefs::GetRecord<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission).value();
    EXPECT_EQ(ticket.difficultTier, 2);
    EXPECT_EQ(ticket.bet, (CurrencyModel{KVCurrency::DIAMOND, 30}));
    EXPECT_EQ(prefs::GetInt(GlobalPrefKey::IntArcadeCurrentWaveIndex), 0);
}

TEST_F(MenuWidgets, AnArcadeToggleBeyondTheThreeTiersKeepsTheFeeAndTakesItsReward) {
    auto& arcade = Make<ArcadePlayButton>([this](auto& button) {
        button.hardStaminaCost = 2;
        button.textPricePlayCost = AddPriceTag(screen, KVCurrency::STAMINA).price;
        button.spriteCost = AddPriceTag(screen, KVCurrency::STAMINA).currency;
        // Runs one past the last tier on purpose: four toggles with rewards of 10, 20, 30 and 40.
        for (int tier = 0; tier <= difficultyTierCount; ++tier) {
            SceneObject& card = screen.AddChild("Tier");
            card.Add<Toggle>();
            auto& difficulty = card.Add<ArcadeDifficultToggle>();
            difficulty.rewardExp = 10 * (tier + 1);
            button.toggle.emplace_back(difficulty);
        }
    });
    // The hard tier sets the fee to 2. The extra toggle has no fee of its own, so it keeps that 2
    // but brings its reward of 40.
    arcade.SetArcadeDifficult(2);
    arcade.SetArcadeDifficult(difficultyTierCount);
    EXPECT_EQ(std::pair(arcade.playCost.num, arcade.rewardExp), std::pair(2, 40));
}

TEST_F(MenuWidgets, OnlyOwnedHeroesAreUnlocked) {
    auto& korvu = AddElement(screen, "fighters/Korvu@card").Add<Button>();
    auto& vosk = AddElement(screen, "fighters/Vosk@card").Add<Button>();
    Make<LockSelectCharacter>([this](auto& lock) { lock.buttonCharContainer = screen; });
    profile.AddItem("Korvu", 1);
    // Owning one of Vosk's skills is not owning Vosk, so his button must stay locked.
    profile.AddItem("VoskBarrier", 1);
    world.Step();
    EXPECT_TRUE(korvu.IsInteractable());
    EXPECT_FALSE(vosk.IsInteractable());
}

TEST_F(MenuWidgets, AListBringsANamedEntryToItsTop) {
    const kit::ListParts list = kit::List(screen, "List", place::Sized(100, 100), Flow::Down, 0);
    // Without padding the entries start at exactly 0, 100 and 200, so the scroll offset equals the
    // top of the entry in focus.
    list.content.Require<Stack>().padding = {};
    for (const char* name : {"a", "b", "c"}) {
        AddElement(list.content, name, place::Sized(0, 100).Pivoted(anchor::top)).Add<ProductContent>().productName =
            name;
    }
    auto& shop = list.view.Object().Add<ShopUI>();
    shop.FocusContent("c", 0);
    // An unknown name must not move the list, so the 200 reached for "c" remains.
    shop.FocusContent("nothing", 0);
    EXPECT_EQ(list.view.Scrolled(), 200);
    // Given no duration, the list glides to its target, so time has to pass before the offset is
    // read.
    shop.FocusContent("b");
    world.RunFor(1);
    EXPECT_EQ(list.view.Scrolled(), 100);
    shop.FocusContent("", 5);
    EXPECT_EQ(list.view.Scrolled(), 0);
}

TEST_F(MenuWidgets, AnimatedTextsAndTheTimerKeepTheirTime) {
    Label& label = NewLabel("Loading...");
    // The position of the first dot, right after the seven letters of "Loading".
    label.Object().Add<TextAnimateDotDotDot>().dotStartIndex = 7;
    auto& swing = label.Object().Add<TextAnimateColor>();
    // With both ends red, any blend of the two is red, so the check does not depend on the moment
    // it is made.
    swing.startColor = swing.endColor = colors::red;
    int rings = 0;
    label.Object().Add<TimerWithSlider>().onTimer.Bind([&] { ++rings; });
    world.Step(3);
    // The cycle has four steps of a tenth of a second, and the fifth text shows it starting over.
    // Spaces stand in for missing dots, which keeps the length at ten characters.
    for (const char* text : {"Loading   ", "Loading.  ", "Loading.. ", "Loading...", "Loading   "}) {
        EXPECT_EQ(label.Text(), text);
        world.RunFor(0.1f);
    }
    EXPECT_EQ(label.color, colors::red);
    // Only about half a second has passed, too little for the timer. Three more seconds must ring
    // it exactly once.
    EXPECT_EQ(rings, 0);
    world.RunFor(3);
    EXPECT_EQ(rings, 1);
    // No frame runs before the check, so disabling the component has to turn the label white at
    // once.
    swing.SetEnabled(false);
    EXPECT_EQ(label.color, colors::white);
}

} // namespace
} // namespace scrimo
