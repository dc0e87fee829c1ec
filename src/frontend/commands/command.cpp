/*
 * Runs queued commands one after another. Senders add the enabled commands of their object, and
 * the manager's `OnFrame` starts the front one, then watches its state until it is `Done`. At most
 * one command starts in a frame.
 */
#include "frontend/commands/command.h"

namespace scrimo {

Routine InstantCommand::Action() {
    Perform();
    Done();
    co_return;
}

void CommandManagerSingleton::Clear() {
    // Lets a `CommandSender` that is still waiting for its frame see that its chain was dropped.
    ++clearCount;
    runningRoutine.Stop();
    commands.clear();
    currentCommand = nullptr;
}

void CommandManagerSingleton::CancelCurrentCommand() {
    runningRoutine.Stop();
    if (currentCommand) {
        // The stopped routine can no longer report this itself, and the queue would stay blocked.
        currentCommand->Done();
    }
}

void CommandManagerSingleton::OnFrame() {
    if (!isExecuting && !commands.empty()) {
        currentCommand = commands.front();
        commands.pop_front();
        if (currentCommand) {
            // Set before the start, since an instant command may be `Done` before `Start` returns.
            currentCommand->state = CommandState::Running;
            runningRoutine = Start(currentCommand->Action());
        }
    }
    isExecuting = currentCommand && currentCommand->state == CommandState::Running;
    if (!currentCommand) {
        runningRoutine.Stop();
    }
}

bool ChainSender::MaySend() const { return IsEnabled() && CommandManagerSingleton::Instance().Count() == 0; }

void ChainSender::QueueChain() const {
    for (CommandBase* command : Object().GetAll<CommandBase>()) {
        // Disabled commands are left out of the chain.
        if (command->IsEnabled()) {
            CommandManagerSingleton::Instance().AddCommand(*command);
        }
    }
}

void CommandSender::Send() {
    if (MaySend()) {
        Start(SendNextFrame());
    }
}

Routine CommandSender::SendNextFrame() {
    const int clears = CommandManagerSingleton::Instance().ClearCount();
    co_await NextFrame();
    // After the back key, the screen that sent this is gone.
    if (CommandManagerSingleton::Instance().ClearCount() == clears) {
        QueueChain();
    }
}

void ByActiveCommandSender::OnEnable() {
    if (MaySend()) {
        Start(SendWhenLoaded());
    }
}

Routine ByActiveCommandSender::SendWhenLoaded() {
    while (TheWorld().scenes.LoadedCount() < 2) {
        co_await NextFrame();
    }
    QueueChain();
}

void ByEventCommandSender::OnStart() {
    Object().Add<EventTrigger>().On(eventID).Bind(*this, &ByEventCommandSender::OnPointerClick);
}

void ByEventCommandSender::OnPointerClick() {
    if (MaySend()) {
        QueueChain();
    }
}

} // namespace scrimo
