/*
 * A path is split into segments, each of which must match a route in a table built from the loaded
 * scenes. Route opens the named routes from the outermost inwards, then closes the rest. It never
 * adds to the history, so a caller that wants a way back calls HistoryPush first, while
 * currentPath still holds the old path.
 */
#include "frontend/router/ui_manager.h"

#include "core/util/lookup.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "frontend/commands/command.h"
#include "services/services.h"

namespace scrimo {
namespace {

struct Segment {
    std::string key; ///< The path of its route.
    std::string payload;
};

std::vector<Segment> Segments(std::string_view path) {
    auto before = [](std::string_view text, char mark) { return text.substr(0, text.find(mark)); };
    auto after = [](std::string_view text, char mark) {
        // Without the mark, find gives npos, the minimum picks size - 1 and the result is empty.
        // For an empty text size - 1 wraps round to npos, and adding 1 gives 0, still a valid
        // start.
        return text.substr(std::min(text.find(mark), text.size() - 1) + 1);
    };
    std::vector<Segment> segments;
    std::string key;
    // Text before the first slash is dropped, so a path without a slash has no segments, and Route
    // then closes every route.
    while (path.find('/') != path.npos) {
        path = after(path, '/');
        const std::string_view piece = before(path, '/');
        key.append("/").append(before(piece, '?'));
        segments.push_back({key, std::string(before(after(piece, '?'), '?'))});
    }
    return segments;
}

} // namespace

UIManager& UIManager::Instance() { return GameManager::Instance().uiManager->Require<UIManager>(); }

void UIManager::Route(std::string path) {
    const auto segments = Segments(path);
    for (const Segment& segment : segments) {
        if (const auto known = uiRoutes.find(segment.key); known == uiRoutes.end() || !known->second) {
            return LogError("There is no route {}", segment.key);
        }
    }
    currentPath = std::move(path);
    for (const Segment& segment : segments) {
        uiRoutes[segment.key]->Open(segment.payload);
    }
    for (const auto& [key, route] : uiRoutes) {
        if (route && !FindBy(segments, &Segment::key, key)) {
            route->Close();
        }
    }
}

bool UIManager::IsAnyRouteShown() const {
    return std::ranges::any_of(uiRoutes,
                               [](const auto& entry) { return entry.second && entry.second->Object().IsActive(); });
}

void UIManager::HistoryRouteBack() {
    if (pathsHistory.empty()) {
        return;
    }
    // The entry is removed before routing, so a path that is no longer known is not tried again at
    // the next press.
    std::string path = std::move(pathsHistory.back());
    pathsHistory.pop_back();
    Route(std::move(path));
}

void UIManager::OnStart() {
    TheWorld().scenes.eventLoaded.Bind(*this, &UIManager::RebuildTable);
    RebuildTable();
}

void UIManager::OnFrame() {
    if (!PerWorld<Input>().Pressed("Back") || TheServices().houseAd.IsShowing()) {
        return;
    }
    PlaySound("sfx_back");
    CommandManagerSingleton::Instance().Clear();
    // The command that would have closed a message has just been stopped.
    if (uiMessageBox) {
        uiMessageBox->ToClose();
    }
    HistoryRouteBack();
}

void UIManager::RebuildTable() {
    isReady = false;
    uiRoutes.clear();
    for (UIRoute* route : FindAll<UIRoute>(true)) {
        route->Hide();
        // The first route found keeps the path; a second one is logged and stays hidden, out of
        // Route's reach.
        if (!uiRoutes.try_emplace(route->Path(), route).second) {
            LogError("There are two routes {}", route->Path());
        }
    }
    if (uiMessageBox) {
        uiMessageBox->ToClose();
    }
    isReady = true;
}

} // namespace scrimo
