/*
 * Builds the Play page from one table: for each mode a button in the list on the left, and a route
 * with its panel on the right. A click opens the route, and the route's own event lights the
 * button, so the highlight does not depend on how the panel was reached. The empty place for the
 * chest slots is returned for the caller to fill.
 */
#include "content/kit/kit.h"
#include "content/menu/menu_screens.h"
#include "content/menu/mode_panels.h"
#include "engine/ui/focus.h"
#include "frontend/screens/play/play_mode.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {
namespace {

using namespace kit;

struct Mode {
    const char* name;
    const char* motto;
    const char* icon;
    const char* path;
    Tone tone;
    void (*addPanel)(const ModePanel&);
    // The field of the highlighter that takes this mode's button. Death Match and Tutorial have
    // none and leave it null, yet their routes highlight their buttons all the same.
    Handle<Button> HilightPlayModeButton::*button = nullptr;
};

// The order here is the order of the list on the page.
constexpr Mode modes[] = {
    {"Arcade", "Waves of rivals", "arcade", "/play/arcade", Tone::Coral, AddArcadeMode,
     &HilightPlayModeButton::buttonArcade},
    {"Standard", "Ranked league", "crown", "/play/standard", Tone::Sky, AddStandardMode,
     &HilightPlayModeButton::buttonStandard},
    {"Brawl", "Hands-off league", "glove", "/play/brawl", Tone::Rose, AddBrawlMode, &HilightPlayModeButton::buttonBraw},
    {"Arena", "Win chests", "trophy", "/play/arena", Tone::Mint, AddArenaMode, &HilightPlayModeButton::buttonArena},
    {"Death Match", "Free for all", "skull", "/play/deathmatch", Tone::Dusk, AddDeathMatchMode},
    {"Tutorial", "Learn the moves", "book", "/play/tutorial", Tone::Mint, AddTutorialMode},
};

Button& AddModeButton(SceneObject& column, const Mode& mode) {
    SceneObject& button = Shape(column, mode.name, place::Sized(262, 78), ButtonLook(Tone::Cream)).Object();
    Icon(button, mode.icon, place::At(anchor::left, {12, 4}, {56, 56}));
    Text(button, mode.name, place::Top(34, {78, 9, 10, 0}), {{.size = 29, .alignment = anchor::left}, ink});
    Text(button, mode.motto, place::Top(24, {78, 39, 10, 0}), text::onLight.Sized(20).Left());
    return MakePressable(button);
}

UIRoute& AddModeRoute(const MenuFrame& menu, const Mode& mode) {
    UIRoute& route = AddRoute(menu.play.Page(), mode.path, place::At(anchor::right, {-18, -14}, {430, 490}));
    SceneObject& panel = Panel(route.Object(), "Panel", place::Fill()).Object();
    panel.Add<PopIn>().from = 0.92f;
    Ribbon(panel, mode.name, place::At(anchor::top, {0, 26}, {290, 64}), mode.tone);
    // The insets leave 430 - 48 = 382 by 490 - 70 = 420, the room that the panels are laid out
    // for.
    mode.addPanel({menu, mode.path, AddElement(panel, "Body", place::Fill({24, 44, 24, 26}))});
    return route;
}

} // namespace

SceneObject& AddPlayPage(const MenuFrame& menu) {
    SceneObject& page = menu.play.Page();
    page.Add<PlayMenu>();
    auto& hilight = page.Add<HilightPlayModeButton>();
    hilight.hilightColor = {0.42f, 0.86f, 1.3f}; // Turns cream into sky blue.

    // Six buttons of 78 with five gaps of 8 take 508; with the 8 on top that is 516 of the page's
    // 536, so a seventh would not fit.
    SceneObject& column = Column(page, "Modes", place::Left(262, {.left = 16, .top = 8}), 8).Object();
    // Steps lead from the list into the panel that shows, and from a panel back to its mode.
    StepLeads::Lead intoPanel{.direction = {1, 0}};
    for (const Mode& mode : modes) {
        Button& button = AddModeButton(column, mode);
        if (mode.button) {
            hilight.*mode.button = button;
        }
        Chain(page).Route(mode.path).On(button.onClick);
        UIRoute& route = AddModeRoute(menu, mode);
        route.onPayload.Bind(hilight, [&hilight, &button] { hilight.Hilight(&button); });
        intoPanel.to.emplace_back(route.Object());
        route.Object().Add<StepLeads>().leads.push_back({.direction = {-1, 0}, .to = {button.Object()}});
    }
    // Added after the loop, when the lead knows the panels of all modes.
    column.Add<StepLeads>().leads.push_back(std::move(intoPanel));
    return AddElement(page, "ChestSlots", place::At(anchor::bottom, {-84, 6}, {520, 150}));
}

} // namespace scrimo
