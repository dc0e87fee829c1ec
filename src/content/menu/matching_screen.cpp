/*
 * Builds the screen that searches for an opponent and then shows both players side by side.
 * Opening the route enables MatchingView, which fills in the player's card, shows the objects of
 * the searching state and switches the search on. When the search reports that data has been
 * received, the view reads the stored opponent and swaps to the objects of the found state. What
 * happens after that is up to the caller, who is given the completion event of the search. The
 * search is a child of the screen, so it stops being active along with it.
 */
#include "content/menu/matching_screen.h"

#include "content/kit/kit.h"
#include "content/menu/mode_panels.h"
#include "core/profile/user_account_model.h"
#include "core/records/prefs.h"
#include "core/tables/flag_lookup.h"
#include "core/tables/potrait_lookup.h"
#include "engine/asset/assets.h"
#include "engine/audio/audio.h"
#include "frontend/screens/chests/drop_rates.h"
#include "frontend/widgets/small_widgets.h"
#include "online/cloud_match_making.h"

namespace scrimo {
namespace {

using namespace kit;

// Shared by the player cards and the search card, so that the frame stays put when the opponent
// takes the place of the question mark.
const Place portraitPlace = place::At(anchor::top, {0, -16}, {168, 168});

// Handles to the widgets of one card. Show can be called again at any time to put another team on
// it.
struct PlayerCard {
    Handle<SceneObject> object;
    Handle<Image> portrait;
    Handle<Image> flag;
    Handle<Label> name;
    Handle<Label> level;

    void Show(const TeamModel& team) const {
        portrait->sprite = PotraitLookup::Instance().SpriteOf(team.portriatId);
        flag->sprite = FlagLookup::Instance().SpriteOf(team.countryId);
        name->SetText(team.playerName);
        // A level of 0 or below is shown as LV.1.
        level->SetText(fmt::format("LV.{}", std::max(1, team.level)));
    }
};

/// Shows the player beside a search, and then beside the opponent.
class MatchingView final : public Component {
public:
    Handle<CloudMatchMaking> search;
    PlayerCard player;
    PlayerCard opponent;
    Handle<UiRect> lens;
    // SetFound shows one of these two sets and hides the other. An object in neither, such as the
    // player's own card, is visible throughout.
    std::vector<Handle<SceneObject>> whileSearching;
    std::vector<Handle<SceneObject>> whenFound;

    // Takes the opponent from the stored record and not from the event, so the record must be
    // written before the event is raised. Without a record the card shows a default TeamModel.
    void ShowOpponent() {
        opponent.Show(prefs::GetRecord<TeamModel>(GlobalPrefKey::StrOpponentTeam).value_or(TeamModel{}));
        SetFound(true);
        PlaySound("sfx_versus");
    }

    void OnEnable() override {
        // The team is made anew on each opening, so that changes to the profile since the last
        // search appear.
        player.Show(TheProfile().MakeTeam(search->matchingLeague, {}));
        // Comes before the search is switched on, so that it cannot hide an opponent who is found
        // at once.
        SetFound(false);
        search->Object().SetActive(true); // It switches itself off after a match.
    }

    void OnFrame() override {
        const float angle = EngineTime() * lensSpeed;
        // The lens circles around its resting place: it stands at (30, 0) for angle 0, and a full
        // turn takes 2 * pi / 4, about 1.57, of engine time.
        lens->SetOffset(Vec2(std::cos(angle), std::sin(angle)) * lensOrbit);
    }

private:
    static constexpr float lensSpeed = 4;
    static constexpr float lensOrbit = 30;

    void SetFound(bool isFound) const {
        for (SceneObject* object : whileSearching) {
            object->SetActive(!isFound);
        }
        for (SceneObject* object : whenFound) {
            object->SetActive(isFound);
        }
    }
};

SceneObject& AddCardPanel(SceneObject& body, std::string name, Vec2 corner, Tone tone) {
    return Panel(body, std::move(name), place::At(corner, {0, -4}, {290, 290}), tone).Object();
}

PlayerCard AddPlayerCard(SceneObject& panel) {
    PlayerCard card{
        .object = panel,
        .portrait = Framed(panel, "Portrait", portraitPlace, {}, Tone::Night),
        .flag = Picture(panel, "Flag", place::At(anchor::bottom, {-44, 18}, {56, 42})),
        .name = Text(panel, "", place::Bottom(42, {14, 0, 14, 60}), text::heading.Sized(34)),
        .level = Text(panel, "", place::At(anchor::bottom, {56, 20}, {120, 36}), text::label.Left().Colored(gold))};
    // Names are shown letter for letter, so that markup inside one cannot change how it is drawn.
    card.name->readsMarkup = false;
    return card;
}

SceneObject& AddSearchCard(SceneObject& body, MatchingView& view) {
    SceneObject& panel = AddCardPanel(body, "Searching", anchor::topRight, Tone::Dusk);
    SceneObject& frame = Framed(panel, "Portrait", portraitPlace, {}, Tone::Night).Object();
    Rays(frame, place::Fill(4), sky);
    Text(frame, "?", place::Fill(), text::title.Sized(110)).Object().Add<Throb>();
    view.lens = Icon(frame, "search", place::Sized(92, 92)).Rect();
    const std::string word = "Searching";
    // Aligned to the left, because centred text would shift whenever the number of dots changes.
    auto& dots = Text(panel, word + "...", place::Bottom(42, {62, 0, 14, 42}), text::heading.Sized(34).Left())
                     .Object()
                     .Add<TextAnimateDotDotDot>();
    // This is 9, the index of the first dot in "Searching...", so the animation leaves the word
    // itself alone. Deriving it keeps the two in step when the word is changed.
    dots.dotStartIndex = word.size();
    dots.updateInterval = 0.3f;
    return panel;
}

} // namespace

Event<>& AddMatchingScreen(const MenuFrame& menu, std::string path, LeagueName league) {
    UIRoute& route = menu.AddDialogRoute(std::move(path));
    // A chain queued behind this one would leave the search in the history, to be resumed after its fee was spent.
    route.onPayload.Bind([] { CommandManagerSingleton::Instance().Clear(); });
    SceneObject& screen = route.Object();
    // Without a fade, leaving ends the search at once, and no match can take a fee afterwards.
    screen.Require<UIFader>().Remove();
    const DialogParts dialog = Dialog(screen, "Dialog", "Finding a rival", {820, 560}, Tone::Night);
    // This leaves Cancel as the only button that closes the dialog, and Cancel disappears with the
    // searching set once an opponent is found.
    dialog.close.Object().SetActive(false);

    auto& view = screen.Add<MatchingView>();
    // The search needs an object of its own: it switches that off after a match, and the rest of
    // the screen has to stay visible.
    view.search = screen.AddChild("Search").Add<CloudMatchMaking>();
    // OnEnable also reads the league from here to make the player's team, so it has to be set
    // before the route opens.
    view.search->matchingLeague = league;
    view.search->onReceivedData.Bind(view, &MatchingView::ShowOpponent);
    view.player = AddPlayerCard(AddCardPanel(dialog.body, "Player", anchor::topLeft, Tone::Sky));
    view.opponent = AddPlayerCard(AddCardPanel(dialog.body, "Opponent", anchor::topRight, Tone::Coral));
    // Starts above full size and shrinks into place, unlike the pop-ins that grow.
    view.opponent.object->Add<PopIn>().from = 1.35f;
    SceneObject& middle = Column(dialog.body, "Middle", place::At(anchor::top, {0, -4}, {170, 290}), 4).Object();
    Icon(middle, "swords", place::Sized(120, 120)).Object().Add<Throb>();
    if (league != LeagueName::ARENA) {
        AddStakes(middle, league);
    }

    // At 92 units from the bottom the tip clears the 78 of the Cancel button and of the line that
    // replaces it by 14.
    Label& tip = Text(dialog.body, "", place::Bottom(70, {20, 0, 20, 92}), text::onDark);
    auto& tips = tip.Object().Add<PanelTips>();
    tips.text = tip;
    tips.listTips = LoadAsset<std::vector<std::string>>("tables/tips.yaml");

    const Place bottom = place::At(anchor::bottom, {}, {280, 78});
    const ButtonParts cancel = PushButton(dialog.body, "Cancel", bottom, {"Cancel", "close", Tone::Coral});
    Chain(screen).Back().On(cancel.button.onClick);
    SceneObject& found =
        Text(dialog.body, "Opponent found!", place::Bottom(78), text::title.Sized(54).Colored(gold)).Object();
    found.Add<PopIn>();

    // The search card and the opponent's card occupy the same corner, so each must be in its own
    // list or they would overlap.
    view.whileSearching = {AddSearchCard(dialog.body, view), cancel.object};
    view.whenFound = {view.opponent.object, found};
    // The event belongs to the search component, so the reference is good for as long as this
    // screen exists.
    return view.search->onComplete;
}

} // namespace scrimo
