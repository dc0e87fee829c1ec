/*
 * Provides the means of moving between screens: hidden routes, the steps of a command chain, and
 * the router with its message box. Each step adds one command component to the object of the chain
 * and returns the chain, so the order of the calls is the order of the commands. The router gets a
 * canvas of its own, on which the message box lies apart from the screens.
 */
#include "content/menu/flow.h"

#include "content/kit/kit.h"
#include "engine/audio/audio.h"
#include "frontend/router/ui_manager.h"

namespace scrimo {
namespace {

// Canvases with a lower order lie beneath the message box.
constexpr int messageSortOrder = 800;
constexpr float messageSeconds = 1;

UIMessageBox& AddMessageBox(SceneObject& screen) {
    SceneObject& object =
        kit::Shape(screen, "Message", place::At(anchor::center, {0, 150}, {620, 96}), kit::PanelLook(kit::Tone::Coral))
            .Object();
    kit::Icon(object, "warning", place::At(anchor::left, {20, 4}, {62, 62}));
    kit::Text(object, "", place::Fill({90, 0, 24, 8}), kit::text::heading);
    object.Add<SoundEmitter>("sfx_denied");
    auto& tweens = object.Add<TweenAnimation>().tweens;
    tweens["Open"] = [](SceneObject& box) {
        // The closing tween leaves the box at scale 0, so each opening first sets its own start.
        // From 0.5 it grows to 1 and overshoots a little on the way.
        box.SetLocalScale(Vec3(0.5f));
        return TweenScale(box, Vec3(1), 0.25f, {.ease = Ease::OutBack});
    };
    tweens["Close"] = [](SceneObject& box) {
        // Closing takes 0.2 + 0.3 = 0.5 seconds, the first 0.2 of them without movement.
        return TweenScale(box, Vec3(0), 0.3f, {.delay = 0.2f, .ease = Ease::InBack});
    };
    object.SetActive(false);
    return object.Add<UIMessageBox>();
}

} // namespace

UIRoute& AddRoute(SceneObject& parent, std::string path, const Place& place) {
    // The path is passed on solely as the name of the object, so renaming the object would lose
    // it.
    SceneObject& screen = AddElement(parent, std::move(path), place);
    // Switched off before the components are added, so that building a screen does not count as
    // opening it.
    screen.SetActive(false);
    screen.Add<PointerGate>();
    auto& fader = screen.Add<UIFader>();
    fader.fadeOpen.duration = 0.15f;
    fader.fadeClose.duration = 0.1f;
    return screen.Add<UIRoute>();
}

Chain& Chain::Route(std::string path) {
    object.Add<UIRouteCommand>().path = std::move(path);
    return *this;
}

Chain& Chain::Say(std::string message) {
    auto& command = object.Add<WaitForMessageBoxCommand>();
    command.message = std::move(message);
    command.duration = messageSeconds;
    return *this;
}

Chain& Chain::Wait(float seconds) {
    object.Add<WaitForSecondCommand>().seconds = seconds;
    return *this;
}

Chain& Chain::SetActive(SceneObject& target, bool isActive) {
    auto& command = object.Add<SetActiveCommand>();
    command.targetObject = target;
    command.isActive = isActive;
    return *this;
}

Chain& Chain::LoadScene(std::string sceneName) {
    object.Add<LoadSceneWithTransitionCommand>().sceneName = std::move(sceneName);
    return *this;
}

void AddRouter(SceneObject& gameManager) {
    SceneObject& router = gameManager.AddChild("Router");
    AddCanvas(router, messageSortOrder);
    router.Add<UIManager>().uiMessageBox = AddMessageBox(router);
}

} // namespace scrimo
