#pragma once

#include "content/menu/flow.h"
#include "frontend/router/ui_game_manager.h"

namespace scrimo {

/// One of the menu's five tabs.
struct MenuTab {
    UIRoute& route;      ///< Its page, which fills the room between the bars: at least 1280 by 536.
    SceneObject& button; ///< For a badge.

    SceneObject& Page() const { return route.Object(); }
};

/// The scene Menu while it is being built: what the recipes of its screens add themselves to.
struct MenuFrame {
    static constexpr float playerBarHeight = 88;
    static constexpr float tabBarHeight = 96;

    Scene& scene;
    SceneObject& screen; ///< Always active: the place for chains that outlast a screen.
    SceneObject& pages;  ///< Between the bars, and behind them.
    SceneObject& playerBar;
    SceneObject& tabBar;
    SceneObject& dialogs; ///< Over the whole screen, in front of the bars.
    UIGameManager& places;

    MenuTab shop;
    MenuTab heroes;
    MenuTab play;
    MenuTab chests;
    MenuTab arenas;

    /// A route in front of the bars. Those that its path leads through stay open behind it.
    UIRoute& AddDialogRoute(std::string path) const { return AddRoute(dialogs, std::move(path)); }
    /// The two bars are not shown while that route is.
    void HideBarsDuring(UIRoute& route) const;
};

/// The panel of the free battle for which the menu was left last. A free battle keeps no play mode, so the menu comes
/// back to this one while none is kept; it lasts as long as the game runs.
struct LastFreeBattle {
    std::string path;
};

/// The button that started the last battle, on the panel of that path, which the selection comes back to when the
/// menu does; once. It lasts as long as the game runs.
struct LastBattleButton {
    std::string path;
    std::string button;
};

/// Makes the layers, the tabs and their empty pages.
MenuFrame AddMenuFrame(Scene& scene);

/// Adds the step that goes to Play, with the mode that was played last in view, or the free battle.
Chain& ToLastPlayMode(Chain& chain);

} // namespace scrimo
