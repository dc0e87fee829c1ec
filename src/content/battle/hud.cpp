/*
 * Builds what a battle shows about its fighters: cards at the top of the screen, and tags, gauges
 * and markers that go with the fighters themselves. Little of it appears right away. The logic is
 * handed templates and a hidden master card, and its event for a new fighter then sorts the card
 * to a side and colours the health bar. Inside a card, events of its HUD component update the
 * name, portrait and greying.
 */
#include "content/battle/hud.h"

#include "battle/hud/fighter_card.h"
#include "battle/hud/markers.h"
#include "battle/logic/base_game_logic.h"
#include "content/kit/kit.h"
#include "engine/render/effects/blob_shadow.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

using kit::Tone;

constexpr Vec2 cardSize{192, 70};
constexpr float middleGap = 40; ///< To each side of the middle, for the button that leaves.

/// The health bar: a pale bar trails the real one, and shows what the last combo took.
void AddHealthBar(SceneObject& card, PlayerOnScreenHUD& hud) {
    // The visible bar is the trailing one. The real health is a second slider nested inside it,
    // drawn on top, so the cream shows only where the trail is still longer.
    Slider& trail = kit::Bar(card, "Health", place::Top(24, {62, 24, 0, 0}), Tone::Cream);
    trail.SetValue(1);
    const PanelStyle paint{.top = colors::white, .bottom = Color::Hex(0xC8C8C8), .radius = infinity, .shine = 0.35f};
    SceneObject& inside = AddElement(trail.Object(), "Current", place::Fill(3));
    hud.fillImage = kit::Shape(inside, "Fill", place::Fill(), paint);
    hud.hpSlider = inside.Add<Slider>();
    hud.hpSlider->fill = hud.fillImage->Rect();
    hud.hpSlider->SetEnabled(false);

    // Sits on the trail and follows the real slider, so game code needs to set just the one in the
    // HUD component.
    auto& lag = trail.Object().Add<LerpProgressBar>();
    lag.targetSlider = hud.hpSlider;
    lag.selfSlider = trail;
}

void FighterCard(SceneObject& card) {
    UiRect& rect = PlaceAt(card, {.size = cardSize});
    auto& hud = card.Add<PlayerOnScreenHUD>();
    AddHealthBar(card, hud);
    hud.mpBar = card.Add<MpBar>();
    hud.mpBar->mpSlider = kit::Bar(card, "Mana", place::Top(15, {62, 46, 22, 0}), Tone::Sky);
    Label& name = kit::Text(card, "", place::Top(26, {72, 0, 0, 0}), kit::text::small.Left());

    Image& portrait = kit::Framed(card, "Portrait", place::At(anchor::topLeft, {}, {68, 68}));
    hud.dummyRect = portrait.Rect();
    hud.textLife = kit::Text(portrait.Object(), "", place::At(anchor::bottomRight, {6, -8}, {44, 30}),
                             kit::text::label.Sized(25).Right());

    // The handlers hold references to parts of this same card, so they must not be bound to
    // anything that outlives it.
    hud.eventPotraitLoaded.Bind(hud, [&name, &portrait](const std::string& hero, const Sprite& picture, int team) {
        name.SetText(hero);
        portrait.sprite = Reframed(picture, "portrait"); // At this size a face reads better than a card.
        // Only the two colours are taken over; the frame keeps its own edge and corners.
        const PanelStyle look = kit::PanelLook(TeamTone(team));
        portrait.panel->top = look.top;
        portrait.panel->bottom = look.bottom;
    });
    // Reversible: at 0 lives the card turns grey, and a later call with 1 brings its colours back.
    hud.eventLifeSet.Bind(hud, [&rect](int life) { rect.grey = life <= 0; });
}

SceneObject& AddCardColumn(SceneObject& cards, std::string name, const Place& place, Vec2 alignment) {
    auto& grid = AddElement(cards, std::move(name), place).Add<Grid>();
    grid.cellSize = cardSize;
    grid.spacing = {4, 8};
    grid.alignment = alignment;
    return grid.Object();
}

void NameTag(SceneObject& tag) {
    // Without a size of its own, the tag is a bare point that is moved to the spot above the
    // fighter; the arrow and the name hang from that point.
    PlaceAt(tag, place::Sized(0, 0));
    tag.Add<PlayerHUD>();
    tag.Add<SnapUItoWorldObject>().offset = {0, 2.25f, 0};
    kit::Text(tag, "", place::At(anchor::bottom, {0, 16}, {140, 28}), kit::text::small.Colored(kit::gold));
    kit::Icon(tag, "pointer_down", place::At(anchor::bottom, {}, {20, 20})).color = kit::gold;
}

void GuardGauge(SceneObject& gauge) {
    SceneObject& canvas = AddWorldCanvas(gauge.AddChild("Canvas"), {130, 24}).Object();
    canvas.SetLocalPosition({0, -0.3f, -0.6f});
    Slider& bar = kit::Bar(canvas, "Guard", place::Fill({.left = 10}), Tone::Gold);
    // The gauge's values run from 0 to 100 and not from 0 to 1, so whatever drives it must use
    // that scale.
    bar.SetRange(0, 100);
    kit::Icon(canvas, "shield", place::At(anchor::left, {-14, 0}, {40, 40}));
    gauge.Add<GuardUI>().slider = bar;
}

void ColorHealthBar(const PlayerControl& fighter, const CharacterModel& /*hero*/) {
    // Brighter than a screen can show, so that the way from green to red leads through amber and not through mud.
    fighter.hitObject->m_FullHealthColor = {0.25f, 1.15f, 0.45f};
    // Halfway between the two lies about (1.08, 0.76, 0.23), a bright amber.
    fighter.hitObject->m_ZeroHealthColor = {1.9f, 0.36f, 0};
    // Comes after both colours, so that the refresh already uses them.
    fighter.hitObject->RefreshHealthUI();
}

// The colour is captured by value, since the template is used long after this call.
Template TeamMarker(std::string name, Color color) {
    return {std::move(name), [color](SceneObject& marker) { marker.Add<BlobShadow>().marker = color; }};
}

} // namespace

LeftRightHud& AddFighterHud(SceneObject& screen, BaseGameLogic& logic) {
    // Added before the cards, so that tags pass beneath them.
    logic.PanelOnScreenHUD = AddElement(screen, "Name Tags");
    logic.playerNameHud = {"Name Tag", NameTag};
    logic.templateGuardUI = {"Guard Gauge", GuardGauge};
    logic.projectorBlue = TeamMarker("Blue Marker", kit::sky);
    logic.projectorRed = TeamMarker("Red Marker", kit::coral);

    SceneObject& cards = AddElement(screen, "Cards", place::Fill(12));
    auto& columns = cards.Add<LeftRightHud>();
    // Each column takes half the width less its gap. The two gaps leave 80 free in the middle,
    // enough for a button 64 wide.
    columns.left =
        AddCardColumn(cards, "Left", place::Between({0, 0}, {0.5f, 1}, {.right = middleGap}), anchor::topLeft);
    columns.right =
        AddCardColumn(cards, "Right", place::Between({0.5f, 0}, {1, 1}, {.left = middleGap}), anchor::topRight);
    // The pattern for the fighters' cards. It stays inactive so that it does not pass for a card
    // itself.
    SceneObject& master = columns.left->AddChild("Card", FighterCard);
    master.SetActive(false);
    logic.masterPlayerHUD = master.Require<PlayerOnScreenHUD>();
    logic.eventFighterCreated.Bind(columns, &LeftRightHud::SetLeftRight);
    logic.eventFighterCreated.Bind(ColorHealthBar);
    return columns;
}

} // namespace scrimo
