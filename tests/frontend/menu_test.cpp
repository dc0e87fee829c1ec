/*
 * Drives the menu by taps, keys and pads, and checks fees and tickets, navigation, the profile
 * editor, and where the selection goes, also in the scenes that a battle leads through. Some tests
 * compare what is shown with the tables and records behind it. Others walk the controls with arrow
 * steps and compare that walk with what a finger could reach: WalkByKeys explores and notes
 * detours, and ExpectWalkedStraightToEveryControl judges the result at several screen sizes.
 * EndTheBattle cuts fights short, so that tests can get to the results and back to the menu.
 */
#include "support/menu_test.h"

#include "battle/logic/base_game_logic.h"
#include "content/tier_names.h"
#include "core/profile/tickets.h"
#include "core/records/admissions.h"
#include "core/records/prefs.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/tier_terms.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_events.h"
#include "fighters/player_control.h"
#include "frontend/screens/profile/select_country_flag.h"
#include "services/services.h"

#include <fmt/ranges.h>

namespace scrimo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Menu = MenuTest;

TEST_F(Menu, AFeeIsPaidOnceAndLeadsOnWhateverElseIsPressed) {
    Tap({"Hard"});
    const Vec2 enter(FindObject("Enter")->Position());
    // Both fingers are down on the button before either is lifted, so the two presses overlap. The
    // fee must still be taken once.
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) {
        for (const int finger : {1, 2}) {
            world.Get<Input>().Post(PointerEvent{finger, phase, enter});
        }
    }
    PostTap(3, "Options");
    driver.Run("wait 0.05\nkey Escape\nkey Return\nkey Return\nuntil scene Team 2\nwait 1\nkey Escape\nwait 1\nexpect "
               "/scene == Team");
    // The stamina left after one fee. A second one, by the other finger or by the Return keys,
    // would show here as a lower number.
    EXPECT_EQ(profile.stamina.currentQuantity(), 3);
    const auto ticket = prefs::GetRecord<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission).value();
    EXPECT_EQ(ticket.difficultTier, 2);
    EXPECT_EQ(ticket.rewardCurrency, (CurrencyModel{KVCurrency::DIAMOND, 30}));
}

TEST_F(Menu, EveryTierShowsAndWritesTheTermsThatItsTicketIsReadBy) {
    using enum LeagueName;
    for (const auto& [mode, league] : {std::pair{"Arcade", STORY}, {"Standard", STANDARD}, {"Brawl", BRAWL}}) {
        for (int tier = 0; tier < difficultyTierCount; ++tier) {
            SCOPED_TRACE(fmt::format("{} {}", mode, tier));
            // Filled up for each tier, so that the fees of the earlier rounds cannot make a later
            // one too dear.
            profile.goldAmount = profile.diamondAmount = 1000;
            profile.AddStamina(5);
            // The table is the one source for both checks: the amounts on the screen and the
            // ticket that Enter writes.
            const TierTerms terms = TierTerms::Of(league, tier).value();
            Tap({mode, tierNames.at(static_cast<std::size_t>(tier))});
            EXPECT_THAT(VisibleTexts(),
                        testing::IsSupersetOf({FormatAmount(terms.fee.num), FormatAmount(terms.reward.num)}));
            Tap({"Enter"});
            // STORY writes a ticket of its own kind, with experience and a reward in a currency;
            // the other two leagues share the PVP ticket, which is also read by its league.
            if (league == STORY) {
                const auto ticket = GetTicket<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission).value();
                EXPECT_EQ(std::tie(ticket.bet, ticket.difficultTier, ticket.rewardCurrency, ticket.rewardExp),
                          std::tie(terms.fee, tier, terms.reward, terms.rewardExp));
            } else {
                const auto ticket = GetTicket<PVPAdmission>(GlobalPrefKey::StrPVPAdmission, league).value();
                EXPECT_EQ(std::tie(ticket.bet, ticket.difficultTier, ticket.reward),
                          std::tie(terms.fee, tier, terms.reward));
            }
            driver.Run("scene Menu\nuntil text Arcade\nwait 1");
        }
    }
    // The arena's fee, and no more, is enough.
    const CurrencyModel fee = TierTerms::Of(ARENA, 0).value().fee;
    // Takes away everything above the fee: with 5 in hand and a fee of 1, 4 go and 1 stays, so the
    // check must accept an amount equal to the fee.
    profile.RemoveStamina(profile.stamina.currentQuantity() - fee.num);
    Tap({"Arena", "Enter"});
    EXPECT_EQ(GetTicket<ArenaAdmission>(GlobalPrefKey::StrArenaAdmission).value().bet, fee);
}

TEST_F(Menu, TheBackKeyNeverLeadsIntoASearchWhoseFeeWasNotChecked) {
    Tap({"Standard", "Normal"});
    // The two taps come from different fingers with no wait between them, so the way into the
    // search and the way to the shop compete. The back key after them may lead to the mode's page
    // and no further.
    PostTap(1, "Enter");
    PostTap(2, "ShopTab");
    driver.Run("wait 0.2\nkey Escape\nwait 0.2");
    EXPECT_EQ(Route(), "/play/standard");

    driver.Run("tap Enter\nuntil scene Team\nwait 1\nscene Menu");
    world.Step();
    driver.Run("key Escape\ntap ShopTab\nwait 0.5\nkey Escape\nwait 1");
    EXPECT_EQ(Route(), "/play/standard");
    // Read at the very end, so a fee taken by one of the back keys would show.
    EXPECT_EQ(profile.goldAmount, 50);
}

TEST_F(Menu, EveryFeeThatIsTooHighIsExplained) {
    profile.RemoveStamina(5);
    profile.goldAmount = profile.diamondAmount = 0;
    // Mode, tier, button and a word of the message. The arena has no tiers, so its name stands
    // twice. With everything at zero the word tells which shortage is named: an easy Standard
    // battle asks for stamina, a normal one for money.
    const std::array<std::string_view, 4> cases[] = {{"Arcade", "Easy", "Enter", "stamina"},
                                                     {"Standard", "Easy", "Enter", "stamina"},
                                                     {"Standard", "Normal", "Enter", "afford"},
                                                     {"Brawl", "Hard", "Enter", "afford"},
                                                     {"Arena", "Arena", "Auto", "stamina"}};
    for (const auto& [mode, tier, button, word] : cases) {
        Tap({mode, tier, button});
        EXPECT_THAT(VisibleTexts(), Contains(testing::HasSubstr(word))) << mode;
        // The message has to be gone before the next case, or its word could be found there by
        // mistake.
        world.RunFor(1.5f);
        EXPECT_THAT(VisibleTexts(), Not(Contains(testing::HasSubstr(word))));
    }
    EXPECT_EQ(world.scenes.Active().Name(), "Menu");
}

TEST_F(Menu, TheBackKeyCannotLeaveItEmpty) {
    // Presses the key 0 to 3 frames after the load, when the menu may not have opened its first
    // page yet.
    for (int delay = 0; delay < 4; ++delay) {
        driver.Run("scene Menu");
        world.Step(delay);
        driver.Run("key Escape\nuntil text Battle! 1\nwait 0.2");
    }
    Tap({"Standard", "ShopTab", "ShopTab", "Options"});
    // The options lie over the shop, and the shop over the mode's page. However often the key is
    // pressed, that page is where it must stop.
    driver.Run("key Escape\nkey Escape\nkey Escape\nwait 0.5");
    EXPECT_EQ(Route(), "/play/standard");
}

TEST_F(Menu, ATeamFillsItsFirstEmptySlotAndNeedsALeader) {
    for (const char* hero : {"Korvu", "Vosk", "Taglo"}) {
        profile.AddItem(hero, 1);
    }
    // Set before the team screen opens, to show that a slot takes its hero's level from the card:
    // Vosk must come out with 4 and Taglo with 1.
    profile.GetCardById("Vosk")->currentLevel = 4;
    Tap({"Enter"});
    driver.Run("until scene Team\nwait 1");
    Tap({"character Korvu", "character Vosk", "character Taglo", "character Oskri", "character Pelorin"});
    EXPECT_THAT(VisibleTexts(), Not(Contains("Fight!")));
    Tap({"character Taglo", "Slot2", "Fight"});

    const TeamModel team = prefs::GetRecord<TeamModel>(GlobalPrefKey::StrPlayerTeam).value();
    EXPECT_THAT(team.listCharacter,
                ElementsAre(PlayerInGame{"Player1", "Taglo", 0, false, 1}, PlayerInGame{"AI", "Vosk", 0, true, 4}));
    // The team is kept twice, in the record for the battle and in the profile, and the two must
    // agree.
    EXPECT_EQ(team, profile.teamStory);
    driver.Run("until scene ArcadeIntro 2");
}

TEST_F(Menu, TheTeamScreensHintNamesWhatWasUsedLast) {
    driver.Run("pad 1 attach\ntap Enter\nuntil scene Team\nwait 1");
    // The keyboard comes first and last, so the hint must also change back and not only move on to
    // a new device.
    for (const auto& [press, hint] : {std::pair{"key Down", "Press Enter on a hero to put it in"},
                                      {"pad 1 press dpup", "Press A on a hero to put it in"},
                                      {"tap Slot2", "Tap a hero to put it in"},
                                      {"key Up", "Press Enter on a hero to put it in"}}) {
        driver.Run(fmt::format("{}\nwait 0.2", press));
        EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith(hint))) << press;
    }
}

TEST_F(Menu, TheProfileEditorAppliesItsEditsOnlyOnDone) {
    const std::string oldName = profile.userName;
    auto edit = [&] {
        Tap({"Profile", "Name"});
        // Counts bytes, of which a name has at least as many as characters, so the field is surely
        // empty afterwards; the surplus presses find nothing to delete.
        for (std::size_t letter = 0; letter < oldName.size(); ++letter) {
            driver.Run("key Backspace");
        }
        driver.Run("type \"Zo\u00EB <s>-\"");
        // A change of the profile in the middle of the edit, which must not put the old name back
        // into the field.
        profile.AddGold(1);
        driver.Run("wait 0.1\ntype \"\u592A\u90CE0123456789\"");
        Tap({"Korvu", "Country", "Search"});
        driver.Run("type PORTU\nwait 0.1");
        Tap({"Portugal"});
    };
    edit();
    Tap({"Close"});
    EXPECT_EQ(profile.userName, oldName);
    EXPECT_FALSE(profile.isEverViewName);

    edit();
    Tap({"Done"});
    // Blanks, brackets and the hyphen are dropped, and twelve characters are kept: Z, o, ë, s, the
    // two Japanese ones and 012345. Counted in bytes the name would be longer than twelve.
    EXPECT_THAT(VisibleTexts(), Contains("Zo\u00EBs\u592A\u90CE012345"));
    EXPECT_EQ(std::pair(profile.countryId, profile.currentPortraitId),
              (std::pair<std::string, std::string>("pt", "Korvu")));
    EXPECT_TRUE(profile.isEverViewName);
    EXPECT_EQ(Route(), "/play/arcade");
}

TEST_F(Menu, TheNameShowsOnlyWhatCanBeSeenAndKeepsEveryCharacterWhole) {
    profile.userName = "\u200B\u202E\u2028"; // As a game stored it before names were read as they are shown.
    profile.AddGold(1);
    driver.Run("wait 0.5");
    // The stored name holds nothing visible, so the screen shows what ShownName makes of it; that
    // text is also what the editor must delete below.
    const std::string unseen = ShownName(profile.userName);
    EXPECT_THAT(VisibleTexts(), Contains(unseen)) << "in the profile bar";
    Tap({"Profile", "Name"});
    EXPECT_THAT(VisibleTexts(), testing::Each(Not(testing::HasSubstr("\u202E")))) << "in the editor";
    for (std::size_t letter = 0; letter < unseen.size(); ++letter) {
        driver.Run("key Backspace");
    }
    // Three emoji held together by two joiners: five code points and 18 bytes, but one character
    // to the player, which must be kept or dropped as a whole.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // The mark that has nothing to sit on takes a place while it is typed.
    driver.Run("type \"\u0301\u200BAbcdefghij" + family + "\u202Exyz\"");
    Tap({"Done"});
    // The lone mark, ten letters and the family fill the twelve places, so xyz finds no room. The
    // mark is then dropped and eleven characters stay. The joiners survive inside the family,
    // while the other unseen characters go.
    EXPECT_EQ(profile.userName, "Abcdefghij" + family);
    EXPECT_THAT(VisibleTexts(), Contains(profile.userName));
}

TEST_F(Menu, TheCountrySearchPutsTheEarliestMatchesOnTop) {
    Tap({"Profile", "Country"});
    auto& chooser = *FindFirst<SelectCountryFlag>();
    // Sets the search text and reads the names at once, in the order in which the list holds them.
    auto listed = [&](const char* search) {
        chooser.searchbox->SetText(search);
        std::vector<std::string> names;
        for (const auto* item : chooser.scrollviewContent->GetAllInChildren<SelectFlagItem>()) {
            names.push_back(item->flagModel.countryName);
        }
        return names;
    };
    // Sorted by where the match begins: at 0 for the first two, at 10 in Papua New Guinea and at
    // 11 in Equatorial Guinea. Case does not matter, nor does it for the letter å below.
    EXPECT_THAT(listed("GUINEA"), ElementsAre("Guinea", "Guinea-Bissau", "Papua New Guinea", "Equatorial Guinea"));
    EXPECT_THAT(listed("\u00E5la"), ElementsAre("\u00C5land Islands"));
    EXPECT_GT(listed("").size(), 240u);
    // Strings compare by their bytes, so Åland Islands belongs after the names that begin with a
    // plain letter.
    EXPECT_TRUE(std::ranges::is_sorted(listed("")));
}

TEST_F(Menu, APortraitIsUnlockedByItsFullPriceOrAWholeVideo) {
    // One below the price of 500, so the button must take nothing.
    profile.goldAmount = 499;
    Tap({"Profile", "Torvak", "UnlockByGold"});
    EXPECT_EQ(profile.goldAmount, 499);
    profile.goldAmount = 1000;
    world.Step();
    Tap({"Torvak"});
    // Two fingers on the same button: with 1000 in hand a second payment would be possible, so the
    // 500 left prove that one was made.
    PostTap(1, "UnlockByGold");
    PostTap(2, "UnlockByGold");
    world.RunFor(0.5f);
    EXPECT_EQ(std::pair(profile.goldAmount, profile.currentPortraitId), (std::pair<int, std::string>(500, "Torvak")));

    // A video that is skipped unlocks nothing, so the portrait bought before stays. The second one
    // runs for four seconds and is then closed, which counts as watched.
    Tap({"Profile", "Trundax", "UnlockByVideo", "Skip"});
    EXPECT_EQ(profile.currentPortraitId, "Torvak");
    Tap({"UnlockByVideo"});
    world.RunFor(4);
    Tap({"Close"});
    EXPECT_EQ(profile.currentPortraitId, "Trundax");
}

TEST_F(Menu, TheStaminaVideoFillsBeyondTheMaximum) {
    profile.RemoveStamina(1);
    world.Step();
    Tap({"Stamina", "Watch"});
    world.RunFor(4);
    Tap({"Close", "Stamina"});
    // One below the maximum before the video and two above it afterwards: the gift is added whole
    // and not cut off at 5.
    EXPECT_THAT(VisibleTexts(), Contains("7/5"));
    EXPECT_EQ(Route(), "/play/arcade");
}

TEST_F(Menu, VolumesApplyAtOnceAndAreStoredOnLeaving) {
    Tap({"Options", "Music"});
    // The tap lands in the middle of the slider, hence about one half, and the volume follows
    // before the page is left.
    EXPECT_NEAR(world.Get<Audio>().MusicVolume(), 0.5f, 0.01f);
    driver.Run("key Escape\nwait 0.5\nexpect /prefs/VolumeMusic < 0.51\nexpect /prefs/VolumeSfx == 1");
}

TEST_F(Menu, TheSocialPagePaysOnce) {
    TheServices().settings.social.webLink = "https://example.org/";
    // Loaded anew after the link is set, so that the options are built with it; the later reload
    // must then no longer offer the visit.
    driver.Run("scene Menu\nwait 1");
    Tap({"Options", "Social"});
    EXPECT_EQ(profile.diamondAmount, 80);
    driver.Run("scene Menu\nwait 1");
    Tap({"Options"});
    EXPECT_THAT(VisibleTexts(), Not(Contains("Visit our page")));
}

// Holds for a control that keys ought to reach: it runs, accepts input and takes focus, and there
// is a point where a finger can tap it. A control covered by a dialog therefore does not count.
bool IsWithinReach(std::span<const ShownElement> shown, const ShownElement& element) {
    const auto* control = element.Object().Get<Control>();
    return control && control->IsRunning() && control->IsInteractable() && control->takesFocus && element.takesFocus &&
           PointToTap(shown, element);
}

/// How far `to` reaches past `from` in that direction: to its near edge, and to its far edge.
std::pair<float, float> Distances(const Area& from, const Area& to, Vec2 direction) {
    // The axis of the step, 0 for x and 1 for y. With `from` at 20 to 30 and `to` at 35 to 45, a
    // step right gives 5 and 15. A negative first number means that the two overlap on this axis
    // or that `to` lies behind.
    const int along = direction.x != 0 ? 0 : 1;
    return direction[along] > 0 ? std::pair{to.min[along] - from.max[along], to.max[along] - from.max[along]}
                                : std::pair{from.min[along] - to.max[along], from.min[along] - to.min[along]};
}

/// Whether `to` lies wholly past `from` in that direction, and level with it.
bool IsStraightAhead(const Area& from, const Area& to, Vec2 direction) {
    const int across = direction.x != 0 ? 1 : 0;
    // Edges that touch still count as past, but not as level: rows from 0 to 10 and from 10 to 20
    // are not level with one another.
    return Distances(from, to, direction).first >= 0 && to.min[across] < from.max[across] &&
           from.min[across] < to.max[across];
}

/// Whether a step from `from` in that direction is led into an element that holds `to`.
bool IsLed(const SceneObject& from, const SceneObject& to, Vec2 direction) {
    const auto leadsThere = [&](const StepLeads::Lead& lead) {
        return lead.direction == direction &&
               std::ranges::any_of(lead.to, [&](const SceneObject* into) { return into && to.IsWithin(*into); });
    };
    // Climbs from the control to the root, because a lead may be set on a panel or list around it
    // and then holds for what is inside.
    for (const SceneObject* area = &from; area; area = area->Parent()) {
        if (const auto* leads = area->Get<StepLeads>(); leads && std::ranges::any_of(leads->leads, leadsThere)) {
            return true;
        }
    }
    return false;
}

struct Walk {
    // Pointers to objects of the screen, of use only while that screen stands.
    std::set<const SceneObject*> reached;
    /// Steps that passed over a control straight ahead for one beside it, but where they are led elsewhere.
    std::vector<std::string> detours;
};

/// The controls that some series of arrow keys leads to.
Walk WalkByKeys() {
    Focus& focus = PerWorld<UiEvents>().focus;
    focus.Select(nullptr);
    // With nothing selected, Confirm is used here to put the selection on a first control. If
    // there is still none afterwards, the screen holds nothing to walk and the result is empty.
    focus.Confirm();
    if (!focus.Selected()) {
        return {};
    }
    Walk walk{.reached = {&focus.Selected()->Object()}};
    // Collected before the first step, so that what counts as reachable does not change while the
    // walk scrolls lists.
    std::set<const UiRect*> inReach;
    for (const auto shown = PerWorld<Canvases>().Shown(); const ShownElement& element : shown) {
        if (IsWithinReach(shown, element)) {
            inReach.insert(element.rect);
        }
    }
    // A stack of controls still to be tried. A control is pushed when it is reached for the first
    // time, so the walk ends once steps lead to nothing new.
    for (std::vector open{focus.Selected()}; !open.empty();) {
        Control* const from = open.back();
        open.pop_back();
        for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            // The step of the last direction has moved the selection, so it goes back to the start
            // for each one.
            focus.Select(from);
            const auto span = PerWorld<Canvases>().Shown();
            // A copy, since the step may scroll or change what is shown, while the distances must
            // be measured on the screen as it was.
            const std::vector<ShownElement> before(span.begin(), span.end());
            // Gives where a control lay before the step. It reads the result of the search without
            // a check, so the control has to be among the elements of `before`.
            const auto areaOf = [&before](const Component* control) {
                return std::ranges::find(before, control->Get<UiRect>(), &ShownElement::rect)->OnScreen();
            };
            const Area start = areaOf(from);
            std::vector<std::string> ahead;
            // Stays infinite when nothing lies straight ahead; the list `ahead` is then empty too,
            // and no detour is noted.
            float nearestAhead = infinity;
            for (const ShownElement& element : before) {
                if (inReach.contains(element.rect) && IsStraightAhead(start, element.OnScreen(), direction)) {
                    ahead.push_back(element.Object().Path());
                    nearestAhead = std::min(nearestAhead, Distances(start, element.OnScreen(), direction).first);
                }
            }
            focus.Step(direction);
            Control* const to = focus.Selected();
            // Sideways a step keeps to its row while that goes on; up and down it may go to a row wholly nearer.
            const bool isNearerRow = direction.y != 0 && Distances(start, areaOf(to), direction).second < nearestAhead;
            // A clipper means that the control sits in a scrolling list, where a step may move the
            // content instead; such steps are not judged.
            const bool isInList = std::ranges::find(before, from->Get<UiRect>(), &ShownElement::rect)->clipper;
            // A detour needs all of this at once: the selection moved, something lay straight
            // ahead, and the target is neither straight ahead nor in a nearer row nor where a lead
            // points.
            if (to != from && !isInList && !ahead.empty() && !isNearerRow &&
                !IsStraightAhead(start, areaOf(to), direction) && !IsLed(from->Object(), to->Object(), direction)) {
                walk.detours.push_back(fmt::format("{} ({}, {}) to {}, past {}", from->Object().Path(), direction.x,
                                                   direction.y, to->Object().Path(), fmt::join(ahead, ", ")));
            }
            // A list scrolls to its end before it lets the selection go.
            for (int press = 1; press < 20 && focus.Selected() == from; ++press) {
                focus.Step(direction);
            }
            // The insertion succeeds only for a control not seen before, which keeps it from being
            // tried twice.
            if (walk.reached.insert(&focus.Selected()->Object()).second) {
                open.push_back(focus.Selected());
            }
        }
    }
    return walk;
}

/// Walks the screen as it stands, by steps alone, and gives how many controls it reached.
std::size_t ExpectWalkedStraightToEveryControl() {
    const Walk walk = WalkByKeys();
    EXPECT_THAT(walk.detours, testing::IsEmpty());
    // Taken after the walk, so controls that scrolling has brought into view are demanded as well.
    const auto shown = PerWorld<Canvases>().Shown();
    for (const ShownElement& element : shown) {
        if (IsWithinReach(shown, element)) {
            EXPECT_TRUE(walk.reached.contains(&element.Object())) << element.Object().Path();
        }
    }
    // Lets a caller tell a screen without controls, where the checks above pass for want of
    // anything to check.
    return walk.reached.size();
}

TEST_F(Menu, StepsGoStraightAheadAndReachEveryControlThatAFingerCan) {
    // These show a record that a tap leaves, and are reached as a player reaches them: with a chest in the first slot
    // as it stands, or with a chest of the counter.
    const std::string arena = profile.GetCurrentArena().arenaId;
    const ChestSlot chest = ArenaLookup::Instance().GetChestSlotRewardFromArena(arena, ChestType::Rare);
    // For each of these routes, the state of the first slot and the steps that open it. The other
    // routes are opened directly by their path.
    const std::map<std::string, std::pair<ChestSlotState, std::string>> taps = {
        {"/play/start-timer", {ChestSlotState::Locked, "tap ChestSlot0"}},
        {"/play/open-now", {ChestSlotState::Unlocking, "tap ChestSlot0"}},
        {"/claimed-chest", {ChestSlotState::Unlocked, "tap ChestSlot0\nuntil text Collect 5"}},
        {"/shop/confirm", {ChestSlotState::Empty, "tap ShopTab\nwait 0.5\ntap ShopRare"}},
        {"/counter-chest", {ChestSlotState::Empty, "tap ChestsTab\nwait 0.5\ntap OpenChest\nuntil text Collect 5"}},
    };
    profile.diamondAmount = 1000;
    for (const char* hero : {"Korvu", "Vosk", "Taglo"}) {
        profile.AddItem(hero, 1);
    }
    // A 4:3, a 16:9 and a 21:9 screen; the layout, and with it what lies straight ahead, differs
    // between them.
    for (const Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
        world.Get<Screen>() = screen;
        // The argument takes in the routes that are hidden at the moment. The list holds pointers
        // into the loaded menu, so the scene is left only after this loop.
        for (const UIRoute* route : FindAll<UIRoute>(true)) {
            const std::string path = route->Path();
            SCOPED_TRACE(fmt::format("{} at {}x{}", path, screen.width, screen.height));
            driver.Run("key Escape"); // ends a chain that a dialog left waiting
            UIManager::Instance().Route("/play/arcade");
            world.RunFor(1);
            if (const auto tapped = taps.find(path); tapped != taps.end()) {
                const auto& [state, steps] = tapped->second;
                // Put back for each route, since an earlier one may have filled the slot or used
                // up the chest.
                profile.listChestSlot[0] = {};
                profile.rareChestCount = 1;
                if (state != ChestSlotState::Empty) {
                    profile.AssignEmptyChest(arena, chest);
                    profile.UnlockChest(0);
                    // Set by hand after UnlockChest, so that the dialog finds the wanted state
                    // without the chest's waiting time.
                    profile.listChestSlot[0].state = state;
                }
                driver.Run(steps + "\nwait 0.5");
            } else {
                UIManager::Instance().Route(path);
            }
            world.RunFor(1);
            ExpectWalkedStraightToEveryControl();
        }
        SCOPED_TRACE(fmt::format("the team screen at {}x{}", screen.width, screen.height));
        driver.Run("scene Menu\nwait 1\ntap Enter\nuntil scene Team\nwait 1");
        ExpectWalkedStraightToEveryControl();
        // Back to the menu, whose routes the next size looks up again.
        driver.Run("scene Menu\nwait 1");
    }
}

TEST_F(Menu, StepsLeadFromTheListOfModesIntoThePanelThatShowsAndBackToItsMode) {
    struct Case {
        const char* path; ///< Of the panel that shows.
        const char* from;
        Vec2 direction;
        const char* to;
    };
    const Vec2 left(-1, 0);
    const Vec2 right(1, 0);
    Focus& focus = world.Get<UiEvents>().focus;
    // Searches only what is shown, because names such as Easy and Enter occur in several panels,
    // and gives null when there is no such control.
    const auto shownControl = [](std::string_view name) {
        const auto shown = PerWorld<Canvases>().Shown();
        const auto found = std::ranges::find_if(shown, [&](const ShownElement& element) {
            return element.Object().name == name && element.Object().Get<Control>();
        });
        return found != shown.end() ? found->Object().Get<Control>() : nullptr;
    };
    for (const Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
        world.Get<Screen>() = screen;
        // The third case starts on Arena while the arcade's panel shows: the step must enter the
        // visible panel, not the one of the selected mode. Going left from Normal stays in the
        // panel, as Easy lies in between.
        for (const auto& [path, from, direction, to] : {Case{"/play/arena", "Arena", right, "Auto"},
                                                        {"/play/standard", "Standard", right, "Easy"},
                                                        {"/play/arcade", "Arena", right, "Easy"},
                                                        {"/play/deathmatch", "Tutorial", right, "Duo"},
                                                        {"/play/arcade", "Easy", left, "Arcade"},
                                                        {"/play/arena", "Auto", left, "Arena"},
                                                        {"/play/brawl", "Enter", left, "Brawl"},
                                                        {"/play/arcade", "Normal", left, "Easy"},
                                                        {"/play/arcade", "Arcade", Vec2(0, -1), "Standard"},
                                                        {"/play/arcade", "Easy", Vec2(0, 1), "Gold"}}) {
            SCOPED_TRACE(fmt::format("{} from {} at {}x{}", path, from, screen.width, screen.height));
            UIManager::Instance().Route(path);
            world.RunFor(1);
            ASSERT_TRUE(shownControl(from));
            focus.Select(shownControl(from));
            focus.Show();
            focus.Step(direction);
            // The message below reads the selected control, so the test has to stop here when
            // there is none.
            ASSERT_TRUE(focus.Selected());
            EXPECT_EQ(focus.Selected(), shownControl(to)) << "it is on " << focus.Selected()->Object().Path();
        }
    }
}

TEST_F(Menu, TheTabOfThePageThatShowsStandsTallerWithItsLightWithinIt) {
    const auto areaOf = [](const SceneObject& object) {
        const auto shown = PerWorld<Canvases>().Shown();
        return std::ranges::find(shown, object.Get<UiRect>(), &ShownElement::rect)->OnScreen();
    };
    const std::array tabs{"ShopTab", "HeroesTab", "PlayTab", "ChestsTab", "ArenasTab"};
    for (const char* lit : tabs) {
        SCOPED_TRACE(lit);
        Tap({lit});
        const Area area = areaOf(*FindObject(lit));
        const Area light = areaOf(*FindObject(lit)->FindChild("Light"));
        // The overlap is as large as the light itself only when no part of the light lies outside
        // the tab.
        EXPECT_EQ(light.Overlap(area).Size(), light.Size()) << "the selection would go round only part of it";
        for (const char* other : tabs) {
            if (other != lit) {
                EXPECT_GT(area.Size().y, areaOf(*FindObject(other)).Size().y) << other;
            }
        }
    }
}

/// Ends the battle by the blows of one fighter: the other loses every life to it as soon as it can be hit.
bool EndTheBattle(World& world, std::size_t winnerIndex = 0, std::size_t loserIndex = 1) {
    // Both fighters must be in the list already, as at() throws otherwise; where they come in
    // late, the callers wait until there are two.
    const PlayerControl& winner = *PlayerControl::listAllPlayer().at(winnerIndex);
    const PlayerControl& loser = *PlayerControl::listAllPlayer().at(loserIndex);
    return world.RunUntil(
        [&] {
            // Checked in every frame: between two lives the loser may be inactive, dead or
            // protected, and a blow is dealt only when it can count.
            if (loser.Object().IsActive() && loser.canControl && !loser.IsDie() && !loser.isGod) {
                // Damage equal to the health that is left takes one life by one blow. This is
                // repeated until the battle is over, or until 30 seconds have passed and the
                // result is false.
                loser.hitObject->TakeDamage({.damage = loser.hitObject->m_CurrentHealth,
                                             .attacker = winner.Object(),
                                             .attackerInCharge = winner.Object(),
                                             .damageFrom = DamageFrom::HARD});
            }
            return FindFirst<BaseGameLogic>()->isGameEnd;
        },
        30);
}

TEST_F(Menu, StepsGoStraightAheadOnTheIntrosResultsAndDialogsOfABattleToo) {
    const auto walkAtEverySize = [&](const std::string& what, const std::function<void()>& open) {
        for (const Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
            world.Get<Screen>() = screen;
            SCOPED_TRACE(fmt::format("{} at {}x{}", what, screen.width, screen.height));
            // Called for every size: a scene is loaded anew, while a dialog that is already open
            // is only given time to settle.
            open();
            // A death match's results hold no control: after a moment any key or tap dismisses them.
            EXPECT_EQ(ExpectWalkedStraightToEveryControl() > 0, !what.starts_with("the results of a death match"));
        }
    };
    const auto openScene = [&](const char* scene, float seconds) {
        // Copies the name and the seconds, since this function has returned by the time the result
        // is called.
        return [=, this] { driver.Run(fmt::format("scene {}\nwait {}", scene, seconds)); };
    };
    // The records that a battle leaves for its result screen, with the tickets that its mode screen wrote.
    const std::string arena = profile.GetCurrentArena().arenaId;
    // Written by hand, so that the result scenes can be opened without a battle before them.
    prefs::SetRecord(GlobalPrefKey::StrPVPAdmission, PVPAdmission{.bet = TierTerms::Of(LeagueName::STANDARD, 1)->fee,
                                                                  .difficultTier = 1,
                                                                  .reward = {KVCurrency::GOLD, 100}});
    prefs::SetRecord(GlobalPrefKey::StrArenaAdmission,
                     ArenaAdmission{.bet = TierTerms::Of(LeagueName::ARENA, 0)->fee,
                                    .arenaId = arena,
                                    .reward = ArenaLookup::Instance().GetChestSlotRewardFromArena(
                                        arena, ArenaLookup::Instance().GetChestTypeReward(profile.totalObtainChest))});
    prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ArcadeAdmission{.bet = TierTerms::Of(LeagueName::STORY, 1)->fee,
                                                                        .difficultTier = 1,
                                                                        .rewardCurrency = {KVCurrency::DIAMOND, 15},
                                                                        .rewardExp = 20});
    // Team 0 is the player's, so both the won and the lost form of each result is walked.
    for (const int winner : {0, 1}) {
        prefs::SetRecord(GlobalPrefKey::StrLastPVPResult, PVPResult{"STANDARD", winner});
        walkAtEverySize(fmt::format("the ranked result for team {}", winner), openScene("PvpResult", 8));
        prefs::SetRecord(GlobalPrefKey::StrLastPVPResult, PVPResult{"ARENA", winner});
        walkAtEverySize(fmt::format("the arena's result for team {}", winner), openScene("ArenaResult", 8));
        prefs::SetRecord(GlobalPrefKey::StrLastArcadeResult, ArcadeResult{.winnerTeam = winner,
                                                                          .beatWave = winner == 0 ? 3 : 1,
                                                                          .progress = winner == 0 ? 1.0f : 0.25f});
        walkAtEverySize(fmt::format("the arcade's result for team {}", winner), openScene("ArcadeResult", 8));
    }
    walkAtEverySize("the arcade's intro", openScene("ArcadeIntro", 0.5f));
    // An empty team makes the intro log an error, which is expected here and removed from the log
    // right after.
    prefs::SetRecord(GlobalPrefKey::StrOpponentTeam, TeamModel{});
    walkAtEverySize("the versus intro without an opponent", openScene("VersusIntro", 1));
    EXPECT_THAT(world.log.Lines(LogLevel::Error), Contains(testing::HasSubstr("cannot fight")));
    world.log.Clear();

    // In a battle: the lessons' question and panel, and the question and the results of a death match. Each is
    // opened once, and looked at in every size.
    const auto settle = [&] { driver.Run("wait 0.5"); };
    driver.Run("scene Tutorial\nuntil text Moving 5\nwait 1\nkey Escape\nuntil text \"Skip the lessons?\" 1");
    walkAtEverySize("the question whether to skip the lessons", settle);
    // The first Escape closes the question, and Q then completes the lesson whose panel is wanted.
    // The steps build on one another in this order.
    driver.Run("key Escape\nwait 0.5\nkey Q\nuntil text \"Next lesson\" 2");
    walkAtEverySize("the panel of a lesson done", settle);
    driver.Run("scene DeathMatchDuo\nwait 1.5\nkey Escape\nuntil text \"Give up?\" 1");
    walkAtEverySize("the question whether to give up", settle);
    driver.Run("key Escape\nwait 0.5");
    ASSERT_TRUE(EndTheBattle(world));
    driver.Run("until text Continue 10\nwait 1.5");
    walkAtEverySize("the results of a death match", settle);
    driver.Run("scene Arcade");
    // The opponent enters after the scene has loaded, and EndTheBattle needs both fighters.
    ASSERT_TRUE(world.RunUntil([] { return PlayerControl::listAllPlayer().size() > 1; }, 10));
    // The roles are swapped: the hero at index 0 loses, because only a lost run gets this offer.
    ASSERT_TRUE(EndTheBattle(world, 1, 0));
    driver.Run("until text \"Keep fighting?\" 10");
    walkAtEverySize("the offer to continue a lost run", settle);
}

TEST_F(Menu, ComesBackOnTheFreeBattleThatWasPlayedWhetherGivenUpOrEnded) {
    struct Case {
        const char* mode;
        const char* button;
        const char* scene;
        bool isPlayedOut;
        const char* path;
    };
    for (const auto& [mode, button, scene, isPlayedOut, path] :
         {Case{"Death Match", "Duo", "DeathMatchDuo", true, "/play/deathmatch"},
          {"Tutorial", "Enter", "Tutorial", false, "/play/tutorial"},
          {"Death Match", "Enter", "DeathMatch", false, "/play/deathmatch"}}) {
        SCOPED_TRACE(scene);
        Tap({mode, button});
        driver.Run(fmt::format("until scene {} 5\nwait 1.5", scene));
        if (isPlayedOut) {
            ASSERT_TRUE(EndTheBattle(world));
            driver.Run("until text Continue 10\nwait 2\ntap Continue");
        } else {
            driver.Run("tap Leave\nwait 0.5\ntap \"Confirm Leave\"");
        }
        driver.Run("until scene Menu 10\nwait 1.5");
        EXPECT_EQ(Route(), path);
    }
    // Looks at another mode and comes back by the tab. It must lead to the battle last played and
    // not to the page last seen.
    Tap({"Brawl", "ShopTab", "PlayTab"});
    EXPECT_EQ(Route(), "/play/deathmatch") << "nor by the tab";
}

TEST_F(Menu, TheKeyOrButtonThatClosesADialogOnlyClosesIt) {
    driver.Run("pad 1 attach");
    // Leaves a page behind the shop, so a press that did more than close the dialog would show as
    // a different route.
    Tap({"Death Match", "ShopTab"});
    for (const char* dialog : {"Options", "Profile"}) {
        for (const char* close : {"key Escape", "pad 1 press start", "pad 1 press back"}) {
            SCOPED_TRACE(fmt::format("{}, {}", dialog, close));
            Tap({dialog});
            // Makes sure that the dialog is open; otherwise the check below would pass without
            // testing anything.
            ASSERT_NE(Route(), "/shop");
            driver.Run(fmt::format("{}\nwait 0.5", close));
            EXPECT_EQ(Route(), "/shop");
        }
    }
    driver.Run("key Escape\nwait 0.5");
    EXPECT_EQ(Route(), "/play/deathmatch") << "the next press goes back";
}

TEST_F(Menu, KeysAndPadsComeBackFromAFreeBattleOnTheButtonThatStartedIt) {
    struct Case {
        const char* mode;
        const char* button;
        const char* scene;
        const char* confirm;
        const char* leave; ///< By the question, from the button selected on it.
        Screen screen;
    };
    Focus& focus = world.Get<UiEvents>().focus;
    driver.Run("pad 1 attach");
    // One key or button opens the question, one moves from the button it starts on to the other,
    // and one confirms. No pointer is used, so the selection stays visible.
    const char* byKeys = "key Escape\nwait 0.5\nkey Left\nwait 0.2\nkey Return";
    const char* byPad = "pad 1 press start\nwait 0.5\npad 1 press dpleft\nwait 0.2\npad 1 press a";
    for (const auto& [mode, button, scene, confirm, leave, screen] :
         {Case{"Death Match", "Duo", "DeathMatchDuo", "key Return", byKeys, {1024, 768}},
          {"Death Match", "Enter", "DeathMatch", "pad 1 press a", byPad, {1280, 720}},
          {"Tutorial", "Enter", "Tutorial", "key Return", byKeys, {2520, 1080}}}) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", scene, screen.width, screen.height));
        world.Get<Screen>() = screen;
        Tap({mode});
        // Selected directly and not by a tap, which would start the battle by pointer instead of
        // by the device under test.
        FindObject(button)->Require<Button>().Select();
        focus.Show();
        driver.Run(
            fmt::format("{}\nuntil scene {} 5\nwait 1.5\n{}\nuntil scene Menu 10\nwait 1.5", confirm, scene, leave));
        ASSERT_TRUE(focus.IsShown());
        // Looked up anew, since the menu was loaded again and the earlier button is gone.
        EXPECT_EQ(focus.Selected(), &FindObject(button)->Require<Button>())
            << "it is on " << focus.Selected()->Object().Path();
    }
}

TEST_F(Menu, KeysAndPadsComeBackFromAPaidBattleOnTheButtonThatStartedItWithOrWithoutTheAdAfterIt) {
    struct Case {
        const char* mode;
        const char* button;
        const char* result; ///< The scene of the results.
        bool isLost;        ///< Else won; a lost run in the arcade is given up.
        bool hasAd;
        const char* confirm;
        Screen screen;
    };
    Focus& focus = world.Get<UiEvents>().focus;
    driver.Run("pad 1 attach");
    // Plenty of both currencies, so that no fee along the six battles stands in the way.
    profile.goldAmount = 100'000;
    profile.AddStamina(20);
    for (const auto& [mode, button, result, isLost, hasAd, confirm, screen] :
         {Case{"Standard", "Enter", "PvpResult", false, true, "key Return", {1024, 768}},
          {"Arena", "Enter", "ArenaResult", true, true, "pad 1 press a", {1280, 720}},
          {"Arcade", "Enter", "ArcadeResult", true, true, "key Return", {2520, 1080}},
          // An ad asked for while they are off fails, and is not asked for again.
          {"Brawl", "Enter", "PvpResult", true, false, "pad 1 press a", {1024, 768}},
          {"Arena", "Auto", "ArenaResult", false, false, "key Return", {1280, 720}},
          {"Arcade", "Enter", "ArcadeResult", true, false, "pad 1 press a", {2520, 1080}}}) {
        SCOPED_TRACE(fmt::format("{} by {} {} the ad at {}x{}", mode, button, hasAd ? "with" : "without", screen.width,
                                 screen.height));
        world.Get<Screen>() = screen;
        TheServices().settings.ads.enabled = hasAd;
        Tap({mode});
        FindObject(button)->Require<Button>().Select();
        focus.Show();
        driver.Run(fmt::format("{}\nuntil scene Team 10\nwait 1\ntap Fight", confirm));
        // Two fighters are needed before one can be made to lose; in the modes with an intro this
        // also waits until that is over.
        ASSERT_TRUE(world.RunUntil([] { return PlayerControl::listAllPlayer().size() > 1; }, 20));
        ASSERT_TRUE(isLost ? EndTheBattle(world, 1, 0) : EndTheBattle(world));
        // A lost run is offered a continuation while there are ads to pay for it.
        const auto isOffered = [] { return std::ranges::count(VisibleTexts(), "Keep fighting?") > 0; };
        // Waits for whichever comes first, the offer or the results. The result's name is copied
        // into the lambda under the same name.
        ASSERT_TRUE(
            world.RunUntil([&, result = result] { return isOffered() || world.scenes.Active().Name() == result; }, 10));
        if (isOffered()) {
            driver.Run("wait 1\ntap \"Give up\"");
        }
        driver.Run(fmt::format("until scene {} 10\nuntil text Done 20\nwait 1", result));
        FindObject("Done")->Require<Button>().Select();
        focus.Show();
        driver.Run(fmt::format("{}\nuntil scene Menu 10", confirm));
        if (hasAd) {
            // The ad comes after the return to the menu and is closed with the same key or button,
            // so the selection must outlast both.
            driver.Run(fmt::format("until text Close 10\nwait 0.5\n{}", confirm));
        }
        driver.Run("wait 1.5");
        ASSERT_TRUE(focus.IsShown());
        EXPECT_EQ(focus.Selected(), &FindObject(button)->Require<Button>())
            << "it is on " << focus.Selected()->Object().Path();
    }
}

TEST_F(Menu, NoTextOfItsScreensIsCutOffOrOffTheScreen) {
    // Twelve wide letters, as many characters as the editor keeps, and below them the largest
    // amounts an int can hold, 2147483647.
    profile.userName = "WWWWWWWWWWWW";
    profile.goldAmount = profile.diamondAmount = std::numeric_limits<int>::max();
    for (const Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
        world.Get<Screen>() = screen;
        for (const UIRoute* route : FindAll<UIRoute>(true)) {
            // Most dialogs show a record that a tap leaves and are skipped; the profile and the
            // options can be opened by their path alone.
            if (route->Object().Parent()->name == "Dialogs" && route->Path() != "/profile" &&
                route->Path() != "/options") {
                continue;
            }
            UIManager::Instance().Route(route->Path());
            world.RunFor(1.5f);
            for (const ShownElement& element : world.Get<Canvases>().Shown()) {
                // Elements without text are passed over first, as the check below requires a
                // label.
                if (VisibleText(element).empty()) {
                    continue;
                }
                SCOPED_TRACE(element.Object().Path() + ": " + VisibleText(element));
                EXPECT_FALSE(element.Object().Require<Label>().Layout().isCutOff);
                // Text inside a scrolling list may reach past its edge. For the rest two opposite
                // corners suffice: when both lie in the clip area, so does the whole rectangle.
                EXPECT_TRUE(element.clipper || (element.clip.Contains(element.OnScreen().min) &&
                                                element.clip.Contains(element.OnScreen().max)));
            }
        }
    }
}

} // namespace
} // namespace scrimo
