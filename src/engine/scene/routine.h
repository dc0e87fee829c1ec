#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace scrimo {

struct RoutineRun;

/// Work that spans frames, written as a coroutine and begun with `Component::Start`:
///
///     Routine Door::Slam() {
///         co_await Seconds(0.5f);
///         co_await Swing(90);   // another routine, run as a part of this one
///     }
///
/// Write it as a member or free function that takes its arguments by value: a lambda's captures, and whatever a
/// reference points at, are gone by the time it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // The language dictates the lower-case names.
    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !frame_; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Refers to a started routine or a delayed call. An empty one, or one whose work has ended, is not running.
/// Awaiting it goes on as soon as that work has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Does nothing when it is not running. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    friend class Routines;
    explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : run_(run) {}

    std::weak_ptr<RoutineRun> run_;
};

/// A pause of a routine, made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait(int frames, bool isAtEndOfFrame) : frames_(frames), isAtEndOfFrame_(isAtEndOfFrame) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    int frames_;
    bool isAtEndOfFrame_;
};

/// These go on after the per-frame callbacks of a later frame, never in the frame in which they began.
Wait NextFrame();
Wait Frames(int count);
/// In engine time, which slow motion does not stretch.
Wait Seconds(float seconds);

/// Goes on after this frame's late callbacks; from there, after the next frame's.
Wait EndOfFrame();

/// Goes on at once when the condition holds, and otherwise asks again every frame.
Routine Until(std::function<bool()> condition);

} // namespace scrimo
