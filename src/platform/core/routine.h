#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/ref.h"

// A routine is game code that spans frames:
//
//     Routine Blink(Ref<Object> lamp) {
//         co_await Wait{0.5f};
//         while (lamp && lamp->Active()) co_await NextFrame{};
//         co_await Fade(lamp);  // Another routine, to its end.
//     }
//
// It does nothing until a component starts it. It takes its arguments by value and is never a
// capturing lambda, since it outlives the call that made it.

struct NextFrame {};

/// Engine time.
struct Wait {
    float seconds;
};

/// Real time, paused time aside.
struct WaitUnscaled {
    float seconds;
};

class RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() { Discard(); }

private:
    friend class RoutineRun;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}
    void Discard();

    Coroutine coroutine;
};

/// A routine that was started, with the routines that it is waiting for.
class RoutineRun : public Trackable {
public:
    explicit RoutineRun(Routine routine);

    /// Runs it to its next wait, when the one it is in is over. An exception is logged and ends it.
    void Step();

    /// Ends it and destroys its locals. One that is running just now goes on to its next wait.
    void Stop();

    /// It has ended and is not on the stack, so it may be deleted.
    bool Finished() const { return !Alive() && !running; }

private:
    friend struct Routine::promise_type;

    Routine outermost;
    std::coroutine_handle<> innermost;
    bool running = false;
    std::int64_t steppedInFrame = -1;
    float wakeAt = 0;
    float wakeAtUnscaled = 0;
};

/// Reads as false once its routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run) : run(&run) {}

    explicit operator bool() const { return run != nullptr; }

    /// Does nothing when the routine is over. A routine may stop itself.
    void Stop() const {
        if (run) run->Stop();
    }

private:
    Ref<RoutineRun> run;
};

struct Routine::promise_type {
    /// Hands control to an awaited routine, and its exception back to the one that waited.
    struct Call {
        Routine callee;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine caller) const noexcept;
        void await_resume() const;
    };

    /// Hands control back to the routine that waited for this one, if any.
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine callee) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) const { return {}; }
    std::suspend_always await_transform(Wait wait) const;
    std::suspend_always await_transform(WaitUnscaled wait) const;
    Call await_transform(Routine&& callee) const { return {std::move(callee)}; }

    RoutineRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr error;
};
