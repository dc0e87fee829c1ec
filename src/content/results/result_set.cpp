/*
 * Builds what all result scenes share: the podium side with headline, team faces and level-up
 * card, and the report side with level bar, reward tiles and buttons. AddResultSet puts it
 * together, hands the widgets to the given ResultScreen and returns the places that a scene fills
 * itself. Fanfare is a card that shows itself for a moment and then raises eventOver, which the
 * level-up card uses to let the experience bar go on. The screen component must exist before
 * AddResultSet is called, and the scene must bind the returned Done button.
 */
#include "content/results/result_set.h"

#include "content/kit/ticker.h"
#include "content/results/podium.h"
#include "content/startup/startup_scenes.h"
#include "core/startup/game_manager.h"
#include "engine/audio/audio.h"
#include "frontend/screens/chests/chest_widgets.h"

namespace scrimo {
namespace {

using kit::Tone;

constexpr float fanfareSeconds = 2.2f;
constexpr float columnWidth = 576;
constexpr int teamSize = 3;

void AddHeadline(SceneObject& podium, ResultScreen& screen) {
    SceneObject& headline = AddElement(podium, "Headline", place::At(anchor::top, {0, -34}, {470, 116}));
    headline.Add<kit::PopIn>().from = 0.2f;
    screen.textVictory = kit::Text(headline, "", place::Fill({.bottom = 8}), kit::text::title.Sized(78));
    // The ribbon's colour depends on the outcome, so it is made only when the result is presented.
    screen.eventPresented.Bind(headline, [&headline, &screen] {
        kit::Ribbon(headline, "", place::Fill(), screen.isWin ? Tone::Coral : Tone::Dusk);
        // The new ribbon was added after the text and would cover it. Moving the text to index 1
        // puts the ribbon behind it.
        screen.textVictory->Object().SetSiblingIndex(1);
        screen.textVictory->color = screen.isWin ? kit::gold : kit::cream;
    });
}

void AddTeamFaces(SceneObject& podium, ResultScreen& screen) {
    SceneObject& row = kit::Row(podium, "Team", place::Bottom(84, {.bottom = 26})).Object();
    screen.charNameToSprite = row.Add<CharacterNameToSprite>();
    for (int slot = 0; slot < teamSize; ++slot) {
        // The faces are added from left to right, so their place in the list is the slot number.
        screen.listTeamImage.emplace_back(kit::Framed(row, "Member", place::Sized(84, 84)));
    }
}

void AddLevelBar(SceneObject& report, ResultScreen& screen) {
    SceneObject& row = AddElement(report, "Level", place::Top(84, {24, 46, 24, 0}));
    // The bar starts at 76 and the badge is 84 wide. The badge is added later and so covers the
    // bar's first 8, which makes them look joined.
    screen.sliderPlayerExp = kit::Bar(row, "Experience", place::Fill({76, 36, 4, 12}), Tone::Sky);
    kit::Text(row, "Player level", place::Top(32, {.left = 98, .top = 4}), kit::text::small.Left());
    SceneObject& badge = kit::Shape(row, "Badge", place::Left(84), kit::ButtonLook(Tone::Sky)).Object();
    screen.textPlayerLevel = kit::Text(badge, "", place::Fill({8, 0, 8, 8}), kit::text::heading.Sized(46));
}

void AddLevelUp(SceneObject& podium, ResultScreen& screen) {
    Fanfare& fanfare = AddFanfare(podium, "LEVEL UP!");
    kit::Icon(*fanfare.emblem, "star", place::Fill(-14));
    Label& number = kit::Text(*fanfare.emblem, "", place::Fill({44, 16, 44, 0}), kit::text::title);
    // The level's number and its chest are both taken from curLevel at the moment of the event, so
    // one card serves every level gained.
    screen.eventLevelup.Bind(fanfare, [&screen, &fanfare, &number] {
        screen.UpdateTextPlayerLevel();
        number.SetText(std::to_string(screen.curLevel));
        fanfare.Show("Stamina refilled", ResultScreen::ChestOfLevel(screen.curLevel));
    });
    // The experience bar waits until the card has gone, so the fanfare of one level is over before
    // the bar moves on.
    fanfare.eventOver.Bind(screen, &ResultScreen::ContinueExpBar);
}

Button& AddButtons(SceneObject& column, ResultScreen& screen) {
    // The two buttons and their gap fill the column exactly: 350 + 14 + 212 = 576.
    SceneObject& row = kit::Row(column, "Buttons", place::Bottom(88, {.bottom = 26}), 14).Object();
    const auto bonus = kit::PushButton(row, "Bonus", place::Sized(350, 88), {"", "video", Tone::Mint});
    bonus.caption.style = kit::text::label.style;
    // Limits the caption so that a long amount leaves room for the two icons beside it.
    bonus.caption.Require<TextFitter>().widest = 222;
    kit::Icon(bonus.row, "gold", place::Sized(36, 36));
    bonus.button.onClick.Bind(screen, &ResultScreen::ShowRewardedAd);
    screen.bonusPanel = bonus.object;
    screen.textBonusGold = bonus.caption;

    const auto done = kit::PushButton(row, "Done", place::Sized(212, 88), {"Done", "check", Tone::Gold});
    screen.buttonDone = done.object;
    // The screen gets the object and the caller gets the button, because each scene binds its own
    // submit method to it.
    return done.button;
}

} // namespace

// Fills in the text and the chest before the card is switched on, so it never appears with old
// contents. The chest sprite comes from a component on the same object, which AddFanfare adds.
void Fanfare::Show(std::string detail, ChestType chest) {
    textDetail->SetText(std::move(detail));
    textChest->SetText(EnumName(chest) + " Chest");
    imageChest->sprite = Require<ChestRarityToSprite>().GetChestSprite(chest);
    Object().SetActive(true);
    PlaySound("sfx_levelUp");
    After(fanfareSeconds, [this] {
        // The card hides before the event is raised, so a listener may call Show again at once. In
        // the other order this line would hide the new fanfare.
        Object().SetActive(false);
        eventOver.Raise();
    });
}

Fanfare& AddFanfare(SceneObject& podium, std::string heading) {
    SceneObject& card = AddElement(podium, "Fanfare", place::At(anchor::center, {0, -50}, {400, 380}));
    // Stays hidden until Show is called.
    card.SetActive(false);
    card.SetSiblingIndex(0); // its rays pass behind the headline
    card.Add<kit::PopIn>().from = 0.3f;
    card.Add<ChestRarityToSprite>();
    kit::Rays(card, place::Sized(760, 760));
    kit::Shape(card, "Card", place::Fill(), kit::PanelLook(Tone::Dusk));
    kit::Ribbon(card, std::move(heading), place::At(anchor::top, {0, 30}, {300, 72}), Tone::Mint);

    auto& fanfare = card.Add<Fanfare>();
    // Left empty for the caller: the level-up card puts a star and a number here, the ranked scene
    // the rank's picture.
    fanfare.emblem = AddElement(card, "Emblem", place::At(anchor::top, {0, -58}, {160, 160}));
    fanfare.emblem->Add<kit::Throb>();
    fanfare.textDetail = kit::Text(card, "", place::Bottom(40, {20, 0, 20, 114}));
    SceneObject& prize = kit::Well(card, "Prize", place::Bottom(80, {24, 0, 24, 28}), Tone::Dusk).Object();
    SceneObject& row = kit::Row(prize, "Row", place::Fill()).Object();
    fanfare.imageChest = kit::Picture(row, "Chest", place::Sized(76, 76));
    fanfare.textChest = kit::Words(row, "", kit::text::label.Colored(kit::gold));
    return fanfare;
}

Label& AddRewardTile(const ResultSet& set, std::string caption, std::string_view icon) {
    // The caption is copied as the tile's name before the next line moves it into the text.
    SceneObject& tile = kit::Well(set.rewards, caption, place::Sized(168, 166), Tone::Night).Object();
    kit::Text(tile, std::move(caption), place::Top(30, {6, 8, 6, 0}), kit::text::small.Colored(kit::cream));
    SceneObject& picture = kit::Icon(tile, icon, place::At(anchor::center, {0, 8}, {66, 66})).Object();
    Label& amount = kit::Text(tile, "0", place::Bottom(48, {8, 0, 8, 8}), kit::text::heading);
    // The ticker on the amount gets the icon as the thing to bounce.
    amount.Object().Add<kit::Ticker>().bouncing = picture;
    return amount;
}

ResultSet AddResultSet(Scene& scene, ResultScreen& screen) {
    AddSceneBasics(scene);
    AddPodium(scene, screen);
    screen.Object().Add<SceneMusic>("result");
    // Every result scene leads back to the menu once the summary is done.
    screen.eventSummaryDone.Bind([] { GameManager::Instance().LoadSceneWithTransition("Menu"); });

    // The camera keeps this much of the island in view on any screen, so the two stay side by side.
    SceneObject& frame = AddElement(kit::AddScreen(scene, "Screen"), "Frame", {.size = Canvas::designSize});
    SceneObject& podium = AddElement(frame, "Podium", place::Left(620, {.left = 20}));
    AddHeadline(podium, screen);
    AddTeamFaces(podium, screen);
    AddLevelUp(podium, screen);

    SceneObject& column = AddElement(frame, "Column", place::Right(columnWidth, {.right = 44}));
    // The bottom margin of 130 clears the buttons, which end at 114 (26 + 88).
    SceneObject& report = kit::Panel(column, "Report", place::Fill({.top = 62, .bottom = 130}), Tone::Night).Object();
    report.Add<kit::PopIn>();
    AddLevelBar(report, screen);
    // The members are built in the order written here. The buttons go on the column, below the
    // report, so they do not pop in with it.
    const ResultSet set{.podium = podium,
                        .title = kit::Ribbon(report, "", place::At(anchor::top, {0, 32}, {400, 66}), Tone::Dusk),
                        .rewards = kit::Row(report, "Rewards", place::Top(166, {24, 146, 24, 0})).Object(),
                        .details =
                            kit::Well(report, "Details", place::Bottom(172, {24, 0, 24, 30}), Tone::Night).Object(),
                        .done = AddButtons(column, screen)};
    // Added before the scene adds its own tiles, so experience stands first. Each scene adds two
    // more, and three tiles of 168 take 504 of the row's 528, which leaves 24 for the gaps.
    screen.textExp = AddRewardTile(set, "Experience", "experience");
    return set;
}

} // namespace scrimo
