/*
 * Builds the frame around the menu: a layer for pages, the player bar, a bar of five tabs and a
 * layer for dialogs. Pressing the tab of a closed page raises an event that sends the tab's chain,
 * and the chain asks for a route. Once a page's route is open, its tab lights up, and the payload
 * event of the route tells UIGameManager which menu has been entered. The two bars have canvases
 * of their own, so that they can be hidden while certain routes are active.
 */
#include "content/menu/menu_frame.h"

#include "content/kit/kit.h"
#include "frontend/router/ui_manager.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {
namespace {

using namespace kit;

// Looks at the routes in every late frame and keeps no state between them, so the bars return
// however a route was closed. With no routes listed the bars stay visible.
class BarHider final : public Component {
public:
    std::vector<Handle<Canvas>> bars;
    std::vector<Handle<UIRoute>> routes;

    void OnLateFrame() override {
        const bool isHiding =
            std::ranges::any_of(routes, [](const UIRoute* route) { return route->Object().IsActive(); });
        for (Canvas* bar : bars) {
            // Only the canvas is disabled. The objects of the bar remain active, and their
            // components keep their state.
            bar->SetEnabled(!isHiding);
        }
    }
};

/// Lights a tab while its page is shown, and leads there when it is not.
class TabLight final : public Component {
public:
    Handle<UIRoute> route;
    Handle<SceneObject> light;
    Handle<UiRect> icon;
    Event<> eventChosen;

    void Press() {
        // Pressing the tab of the open page does nothing, so it adds no further entry to the
        // history.
        if (!IsCurrent()) {
            eventChosen.Raise();
        }
    }

    void OnLateFrame() override {
        light->SetActive(IsCurrent());
        // The lit tab stands taller, so that the selection goes round all of it.
        Require<UiRect>().SetSize(IsCurrent() ? litSize : size);
        // Covers 35% of the remaining way in each frame. Rounding to hundredths lets the scale
        // come to rest instead of changing by ever smaller amounts: from 1 it goes to 1.06, 1.10
        // and 1.13.
        const Vec2 squash = Lerp(icon->squash, Vec2(IsCurrent() ? litIconScale : 1), 0.35f);
        icon->squash = glm::round(squash * 100.0f) / 100.0f;
    }

    // Public because AddTab creates the button at this size. A lit tab is 212 by 86.
    static constexpr Vec2 size{212, 80};

private:
    static constexpr Vec2 litSize = size + Vec2(0, 6);
    static constexpr float litIconScale = 1.18f;

    bool IsCurrent() const { return route->IsOpen(); }
};

SceneObject& AddTabBar(SceneObject& screen) {
    SceneObject& bar = AddElement(screen, "TabBar", place::Bottom(MenuFrame::tabBarHeight));
    bar.Add<TabbarMenu>();
    PanelStyle shelf = PanelLook(Tone::Night);
    shelf.shadow = 0;
    // Reaches 30 units past the left, right and lower edges, so that only its top edge shows. It
    // catches the pointer, so a press between two tabs does not reach what lies behind.
    Shape(bar, "Shelf", place::Fill({-30, 18, -30, -30}), shelf).catchesPointer = true;
    // The tabs stand on a common lower line, so the 6 extra units of the lit one go upwards.
    Row(bar, "Tabs", place::Fill({.bottom = 6}), 12).alignment = anchor::bottom;
    return bar;
}

/// `chain` must already end on the page.
MenuTab AddTab(UIRoute& route, SceneObject& bar, const std::string& name, std::string_view icon, Chain& chain) {
    // The name has to match the row that AddTabBar creates.
    SceneObject& button =
        Shape(*bar.FindChild("Tabs"), name + "Tab", {.size = TabLight::size}, ButtonLook(Tone::Dusk)).Object();
    auto& tab = button.Add<TabLight>();
    tab.route = route;
    tab.light = Shape(button, "Light", place::Fill(), ButtonLook(Tone::Sky)).Object();
    SceneObject& row = Row(button, "Row", place::Fill({.bottom = 8}), 10).Object();
    tab.icon = Icon(row, icon, place::Sized(54, 54)).Rect();
    Words(row, name, text::label.Sized(30));
    MakePressable(button).onClick.Bind(tab, &TabLight::Press);
    chain.On(tab.eventChosen);
    return {route, button};
}

} // namespace

// Extends the list that BarHider checks. Listing a route twice changes nothing, since one active
// route is enough to hide the bars.
void MenuFrame::HideBarsDuring(UIRoute& route) const { screen.Require<BarHider>().routes.emplace_back(route); }

MenuFrame AddMenuFrame(Scene& scene) {
    SceneObject& screen = AddScreen(scene, "Screen");
    screen.Add<CanvasGroup>();
    SceneObject& pages = AddElement(
        screen, "Pages", place::Fill({.top = MenuFrame::playerBarHeight, .bottom = MenuFrame::tabBarHeight}));
    SceneObject& playerBar = AddElement(screen, "PlayerBar", place::Top(MenuFrame::playerBarHeight));
    SceneObject& tabBar = AddTabBar(screen);
    screen.Add<BarHider>().bars = {playerBar.Add<Canvas>(), tabBar.Add<Canvas>()};
    auto& places = screen.Add<UIGameManager>();

    auto addTab = [&](const std::string& name, std::string_view icon, const std::string& path,
                      void (UIGameManager::*goThere)()) {
        UIRoute& route = AddRoute(pages, path);
        // Shop, heroes and arenas all report the same cards menu.
        route.onPayload.Bind(places, goThere);
        // The chain hangs from the screen and not from the page: it can only be sent while its
        // parent is active, and a tab is pressed just when its page is closed.
        Chain chain(screen);
        // The play tab has no fixed target. It adds the history entry itself, as Open would, and
        // leaves the choice of the path to the command for the last mode.
        if (path == "/play") {
            ToLastPlayMode(chain.Add<PushRouteHistoryCommand>());
        } else {
            chain.Open(path);
        }
        return AddTab(route, tabBar, name, icon, chain);
    };
    // Braced members are initialised in the order written. The dialog layer is therefore added to
    // the screen after the pages and bars, and the order of the addTab calls is the order of the
    // tabs.
    return {.scene = scene,
            .screen = screen,
            .pages = pages,
            .playerBar = playerBar,
            .tabBar = tabBar,
            .dialogs = AddElement(screen, "Dialogs"),
            .places = places,
            .shop = addTab("Shop", "shop", "/shop", &UIGameManager::ToCardsMenu),
            .heroes = addTab("Heroes", "heroes", "/heroes", &UIGameManager::ToCardsMenu),
            .play = addTab("Play", "swords", "/play", &UIGameManager::ToLandingMenu),
            .chests = addTab("Chests", "chest", "/chests", &UIGameManager::ToChestsMenu),
            .arenas = addTab("Arenas", "arena", "/arenas", &UIGameManager::ToCardsMenu)};
}

Chain& ToLastPlayMode(Chain& chain) {
    // The setup runs once, while the chain is being built, so the last free battle is looked up
    // then and not at each press.
    return chain.Add<UIRouteToLastPlayModeCommand>([](auto& command) {
        command.path = command.pathStory = "/play/arcade";
        const std::string& freeBattle = PerWorld<LastFreeBattle>().path;
        // Until a free battle has been recorded, the root of the play pages leads to
        // "/play/arcade", the same as the story path.
        command.pathPlayRoot = freeBattle.empty() ? command.pathStory : freeBattle;
        command.pathPvPStandard = "/play/standard";
        command.pathPvpBrawl = "/play/brawl";
        command.pathArena = "/play/arena";
    });
}

} // namespace scrimo
