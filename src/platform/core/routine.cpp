/*
 * Runs nested coroutines, at most one step per frame. Each step resumes the innermost routine;
 * awaiting another makes that one innermost, and its end passes control back to its caller. An
 * exception waits in the promise until the caller resumes and rethrows it, or `Step` logs it for
 * the outermost.
 */
#include "platform/core/routine.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"

void Routine::Discard() {
    if (coroutine) std::exchange(coroutine, {}).destroy();
}

RoutineRun::RoutineRun(Routine routine)
    : outermost(std::move(routine)), innermost(outermost.coroutine) {
    outermost.coroutine.promise().run = this;
}

void RoutineRun::Step() {
    if (!Alive() || running || steppedInFrame == Time::Frame()) return;
    if (Time::Now() < wakeAt || Time::Unscaled() < wakeAtUnscaled) return;

    steppedInFrame = Time::Frame();
    running = true;
    innermost.resume();
    running = false;

    if (const std::exception_ptr error = outermost.coroutine.promise().error) {
        Log::Guarded([&] { std::rethrow_exception(error); });
    }
    // When the routine was stopped during the resume, this second `Stop` destroys the frame that
    // the first had to leave.
    if (!Alive() || outermost.coroutine.done()) Stop();
}

void RoutineRun::Stop() {
    Expire();
    // A running coroutine must not be destroyed under itself. Otherwise, destroying the outermost
    // frame also destroys the awaited routines, which its `Call` objects own.
    if (!running) outermost.Discard();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    run->wakeAt = Time::Now() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUnscaled wait) const {
    run->wakeAtUnscaled = Time::Unscaled() + wait.seconds;
    return {};
}

std::coroutine_handle<> Routine::promise_type::Call::await_suspend(
    Coroutine caller) const noexcept {
    promise_type& promise = callee.coroutine.promise();
    promise.run = caller.promise().run;
    promise.caller = caller;
    // The caller was stopped while running, so control returns to `Step` and the callee never
    // starts.
    if (!promise.run->Alive()) return std::noop_coroutine();
    return promise.run->innermost = callee.coroutine;
}

void Routine::promise_type::Call::await_resume() const {
    if (const std::exception_ptr error = callee.coroutine.promise().error) {
        std::rethrow_exception(error);
    }
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(
    Coroutine callee) const noexcept {
    const promise_type& promise = callee.promise();
    if (!promise.caller || !promise.run->Alive()) return std::noop_coroutine();
    return promise.run->innermost = promise.caller;
}
