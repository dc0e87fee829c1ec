#pragma once

#include "core/util/singletons.h"
#include "engine/ui/pointer.h"

#include <deque>

namespace scrimo {

enum class CommandState { Waiting, Running, Done };

/// One step of a menu flow. The commands on one object, in their order, are a chain; a sender beside them queues it.
class CommandBase : public Component {
public:
    CommandState state = CommandState::Waiting;

    void Excute() { state = CommandState::Running; }
    /// The command's work. Every path through it ends with `Done`, or the queue stays blocked.
    virtual Routine Action() { co_await NextFrame(); }
    void ResetState() { state = CommandState::Waiting; }
    void Done() { state = CommandState::Done; }
};

/// A command that is done in the frame in which it starts.
class InstantCommand : public CommandBase {
public:
    Routine Action() final;

protected:
    virtual void Perform() = 0;
};

/// Runs the queued commands of all scenes, one at a time. It outlives the scenes.
class CommandManagerSingleton final : public PersistentSingleton<CommandManagerSingleton> {
public:
    void AddCommand(CommandBase& command) { commands.emplace_back(command); }
    /// How many commands wait; the running one is not counted.
    int Count() const { return static_cast<int>(commands.size()); }
    bool IsIdle() const { return commands.empty() && !isExecuting; }
    /// Stops the running command where it is, and forgets those that wait.
    void Clear();
    /// For senders whose chain is not yet queued: it is forgotten too.
    int ClearCount() const { return clearCount; }
    /// Stops the running command, and goes on with the next.
    void CancelCurrentCommand();

    void OnFrame() override;

private:
    std::deque<Handle<CommandBase>> commands;
    Handle<CommandBase> currentCommand;
    RoutineHandle runningRoutine;
    bool isExecuting = false;
    int clearCount = 0;
};

/// Queues the chain of its object. While any command waits in the queue, a trigger is dropped.
class ChainSender : public Component {
protected:
    bool MaySend() const;
    void QueueChain() const;
};

/// Sends one frame after it is called; for buttons and other events.
class CommandSender final : public ChainSender {
public:
    void Send();

private:
    Routine SendNextFrame();
};

/// Sends when it is enabled, as soon as the game manager's scene has been loaded beside its own.
class ByActiveCommandSender final : public ChainSender {
public:
    void OnEnable() override;

private:
    Routine SendWhenLoaded();
};

/// Sends at once, inside a pointer event on its object.
class ByEventCommandSender final : public ChainSender {
public:
    PointerEventKind eventID = PointerEventKind::Click;

    void OnStart() override;
    void OnPointerClick();
};

} // namespace scrimo
