#pragma once

#include "frontend/commands/flow_commands.h"
#include "frontend/router/ui_route.h"

namespace scrimo {

/// A hidden screen that fades in when the router opens it. It need not lie inside the object of its parent route.
UIRoute& AddRoute(SceneObject& parent, std::string path, const Place& place = place::Fill());

/// Writes a chain of commands onto a new object, step by step:
///
///     Chain(screen).Open("/options").On(gear.onClick);
///     Chain(screen).Add<UnlockChestSlotCommand>().Back().On(start.onClick);
///
/// The chain can only be sent while `parent` is active, and is cut short when that is destroyed.
class Chain {
public:
    explicit Chain(SceneObject& parent) : object(parent.AddChild("Chain")) {}

    /// Any command; `setUp` is handed it to fill in its settings.
    template <class Command> Chain& Add(const std::function<void(Command&)>& setUp = {}) {
        auto& command = object.Add<Command>();
        if (setUp) {
            setUp(command);
        }
        return *this;
    }

    /// Goes there without a trace in the history.
    Chain& Route(std::string path);
    /// Goes there so that `Back` and the back key return.
    Chain& Open(std::string path) { return Add<PushRouteHistoryCommand>().Route(std::move(path)); }
    Chain& Back() { return Add<BackRouteHistoryCommand>(); }
    Chain& Say(std::string message);
    Chain& Wait(float seconds);
    Chain& SetActive(SceneObject& target, bool isActive);
    Chain& LoadScene(std::string sceneName);

    /// Sends the chain whenever that event is raised. It may be given several.
    template <class... Args> Chain& On(Event<Args...>& event) {
        event.Bind(Sender(), &CommandSender::Send);
        return *this;
    }
    CommandSender& Sender() { return object.GetOrAdd<CommandSender>(); }
    /// Sends the chain whenever its object, which is returned, becomes active.
    SceneObject& OnActivation() { return object.Add<ByActiveCommandSender>().Object(); }

private:
    SceneObject& object;
};

/// Gives the game manager's object the screen router and its message box.
void AddRouter(SceneObject& gameManager);

} // namespace scrimo
