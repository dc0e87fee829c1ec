#pragma once

#include "core/startup/game_manager.h"
#include "frontend/router/ui_route.h"

namespace scrimo {

/// Shows the screens that a path names and hides all others, and keeps a history for the back key.
/// The path "/a?x/b?y" names the routes "/a", with the payload x, and "/a/b", with the payload y.
class UIManager final : public ScreenRouter {
public:
    Handle<UIMessageBox> uiMessageBox;

    /// The game manager's.
    static UIManager& Instance();

    /// A path that names an unknown route logs an error and changes nothing.
    void Route(std::string path);
    /// With its payloads.
    const std::string& CurrentPath() const { return currentPath; }
    bool Ready() const { return isReady; }
    bool IsAnyRouteShown() const;

    void HistoryPush() { pathsHistory.push_back(currentPath); }
    void HistoryRouteBack();
    void HistoryClear() { pathsHistory.clear(); }

    /// Popups are routes like any other, so this does nothing.
    void ShowPopup(const std::string& /*path*/) {}
    UIMessageBox* GetUIMessageBox() const { return uiMessageBox; }

    void OnStart() override;
    void OnFrame() override;

private:
    /// Finds the routes of the loaded scenes, and hides them all.
    void RebuildTable();

    std::map<std::string, Handle<UIRoute>> uiRoutes;
    std::vector<std::string> pathsHistory;
    std::string currentPath;
    bool isReady = false;
};

} // namespace scrimo
