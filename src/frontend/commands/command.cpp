#include "frontend/commands/command.h"

namespace scrimo {

Routine InstantCommand::Action() {
    Perform();
    Done();
    co_return;
}

void CommandManagerSingleton::Clear() {
    runningRoutine_.Stop();
    commands_.clear();
    currentCommand_ = nullptr;
}

void CommandManagerSingleton::CancelCurrentCommand() {
    runningRoutine_.Stop();
    if (currentCommand_)
        currentCommand_->Done();
}

void CommandManagerSingleton::OnFrame() {
    if (!isExecuting_ && !commands_.empty()) {
        currentCommand_ = commands_.front();
        commands_.pop_front();
        if (currentCommand_) {
            currentCommand_->state = CommandState::Running;
            runningRoutine_ = Start(currentCommand_->Action());
        }
    }
    isExecuting_ = currentCommand_ && currentCommand_->state == CommandState::Running;
    if (!currentCommand_)
        runningRoutine_.Stop();
}

bool ChainSender::MaySend() const { return IsEnabled() && CommandManagerSingleton::Instance().Count() == 0; }

void ChainSender::QueueChain() const {
    for (CommandBase* command : Object().GetAll<CommandBase>()) {
        if (command->IsEnabled())
            CommandManagerSingleton::Instance().AddCommand(*command);
    }
}

void CommandSender::Send() {
    if (MaySend())
        Start(SendNextFrame());
}

Routine CommandSender::SendNextFrame() {
    co_await NextFrame();
    QueueChain();
}

void ByActiveCommandSender::OnEnable() {
    if (MaySend())
        Start(SendWhenLoaded());
}

Routine ByActiveCommandSender::SendWhenLoaded() {
    while (TheWorld().scenes.LoadedCount() < 2)
        co_await NextFrame();
    QueueChain();
}

void ByEventCommandSender::OnStart() {
    Object().Add<EventTrigger>().On(eventID).Bind(*this, &ByEventCommandSender::OnPointerClick);
}

void ByEventCommandSender::OnPointerClick() {
    if (MaySend())
        QueueChain();
}

} // namespace scrimo
