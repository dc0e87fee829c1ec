#include "engine/scene/routines.h"

#include "engine/scene/component.h"

namespace scrimo {

/// One started routine, with the routines that it has entered and what it waits for.
struct RoutineRun {
    enum class Waiting { Nothing, Frame, EndOfFrame, OtherRun };

    const Component* owner = nullptr; ///< Followed only while its life lasts.
    Lifetime ownerLife;
    Routines::Kind kind = Routines::Kind::Routine;
    Routine root;
    Routine::Frame innermost;

    Waiting waiting = Waiting::Nothing;
    std::int64_t wakeFrame = 0;
    std::weak_ptr<RoutineRun> awaited;
    std::vector<std::weak_ptr<RoutineRun>> waiters;
    std::weak_ptr<RoutineRun> self;

    bool isExecuting = false;
    bool isOver = false;

    bool IsRunning() const { return !isOver && ownerLife.IsAlive(); }
    bool IsHeld() const { return owner->Object().IsHeld(); }

    void Begin(Routine routine) {
        root = std::move(routine);
        innermost = root.frame_;
        isOver = !innermost;
        if (innermost) {
            innermost.promise().run = this;
            Resume();
        }
    }

    /// Runs until the next wait. Entering and leaving inner routines comes back to this loop, so the stack stays flat.
    void Resume() {
        waiting = Waiting::Nothing;
        isExecuting = true;
        while (waiting == Waiting::Nothing && !root.frame_.done()) {
            innermost.resume();
            if (innermost.done() && innermost.promise().caller) {
                innermost = innermost.promise().caller;
            }
        }
        isExecuting = false;

        const bool hasFinished = root.frame_.done();
        const std::exception_ptr failure = root.frame_.promise().failure;
        if (hasFinished || isOver) {
            Stop();
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        if (hasFinished) {
            ResumeWaiters();
        }
    }

    /// Those who wait for a stopped run go on with the next pass, not inside whatever call stopped it.
    void Stop() {
        isOver = true;
        if (!isExecuting) {
            root = {};
        }
    }

    void ResumeWaiters() {
        for (const auto& entry : std::exchange(waiters, {})) {
            // A held waiter goes on once its scene does, as it would had it been waiting when this run ended.
            if (const auto waiter = entry.lock(); waiter && waiter->IsRunning() && !waiter->IsHeld()) {
                waiter->Resume();
            }
        }
    }

    bool IsDue(std::int64_t frame, bool isAtEndOfFrame) const {
        if (isAtEndOfFrame) {
            return waiting == Waiting::EndOfFrame;
        }
        if (waiting == Waiting::OtherRun) {
            const auto other = awaited.lock();
            return !other || !other->IsRunning();
        }
        return waiting == Waiting::Frame && frame >= wakeFrame;
    }
};

namespace {

Routine CallLater(float delay, float period, std::function<void()> call) {
    co_await Seconds(delay);
    call();
    // Counted from the first call, so a period that is no whole number of frames does not drift.
    for (double lead = period; period > 0; lead += period) {
        const int frames = std::max(1, FramesIn(static_cast<float>(lead)));
        co_await Frames(frames);
        lead = std::max(lead - frames * static_cast<double>(frameTime), -static_cast<double>(frameTime));
        call();
    }
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine old(std::exchange(frame_, std::exchange(other.frame_, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

void Routine::await_suspend(Frame caller) const {
    RoutineRun* run = caller.promise().run;
    frame_.promise().run = run;
    frame_.promise().caller = caller;
    run->innermost = frame_;
}

void Routine::await_resume() const {
    if (frame_ && frame_.promise().failure) {
        std::rethrow_exception(frame_.promise().failure);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) {
        run->Stop();
    }
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    RoutineRun& run = *waiter.promise().run;
    run.waiting = RoutineRun::Waiting::OtherRun;
    run.awaited = run_;
    run_.lock()->waiters.push_back(run.self);
}

void Wait::await_suspend(Routine::Frame waiter) const {
    RoutineRun& run = *waiter.promise().run;
    run.waiting = isAtEndOfFrame_ ? RoutineRun::Waiting::EndOfFrame : RoutineRun::Waiting::Frame;
    run.wakeFrame = TheWorld().Frame() + frames_;
}

Wait NextFrame() { return Frames(1); }
Wait Frames(int count) { return {std::max(1, count), false}; }
Wait Seconds(float seconds) { return Frames(FramesIn(seconds)); }
Wait EndOfFrame() { return {0, true}; }

Routine Until(std::function<bool()> condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

RoutineHandle Routines::Start(const Component& owner, Kind kind, Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->owner = &owner;
    run->ownerLife = owner.Life();
    run->kind = kind;
    run->self = run;
    runs_.push_back(run);
    run->Begin(std::move(routine));
    return RoutineHandle(run);
}

RoutineHandle Routines::Call(const Component& owner, float delay, float period, std::function<void()> call) {
    return Start(owner, Kind::Call, CallLater(delay, period, std::move(call)));
}

void Routines::Stop(const Component& owner, Kind kind) {
    // By index, since unwinding a routine runs the destructors of its locals, which may start others.
    for (std::size_t index = 0, count = runs_.size(); index < count; ++index) {
        if (RoutineRun& run = *runs_[index]; run.owner == &owner && run.kind == kind) {
            run.Stop();
        }
    }
}

void Routines::ResumeDue(bool isAtEndOfFrame) {
    const std::int64_t frame = TheWorld().Frame();
    const bool isAnyHeld = TheWorld().scenes.IsAnyHeld();
    for (std::size_t index = 0, count = runs_.size(); index < count; ++index) {
        RoutineRun& run = *runs_[index];
        if (!run.IsRunning()) {
            continue;
        }
        if (isAnyHeld && run.IsHeld()) {
            // Counted once a frame, in the pass after the frame's callbacks.
            run.wakeFrame += isAtEndOfFrame ? 0 : 1;
        } else if (run.IsDue(frame, isAtEndOfFrame)) {
            run.Resume();
        }
    }
    std::erase_if(runs_, [](const auto& run) { return !run->IsRunning(); });
}

} // namespace scrimo
