/*
 * Defines the coroutine type and the waits it may suspend on. A co_await records its wait in the
 * promise and suspends; whoever resumed the coroutine then reads the promise to decide when to
 * resume it again. Routine owns the frame until Release or an awaiting routine takes the handle
 * over.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine is waiting for.
struct WaitForSeconds {
    float seconds;  // scaled game time
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time, for screens shown while the game is paused
};
struct WaitForEndOfFrame {};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

enum class WaitKind { None, Seconds, RealSeconds, EndOfFrame, NextFrame, Until, Child };

class Routine;

// A coroutine a component runs over several frames: `co_await WaitForSeconds{2};`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0;
        std::function<bool()> waitCondition;
        // Handle of the awaited routine, left here for the scheduler to pick up after the
        // suspension.
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not run on the call itself; its first line waits for the first resume.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the finished frame in place so that done() and error can still be read; the
        // handle's owner must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Stored rather than thrown out of resume(), so the scheduler can log it.
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) { return Wait(WaitKind::Seconds, w.seconds); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) { return Wait(WaitKind::RealSeconds, w.seconds); }
        std::suspend_always await_transform(WaitForEndOfFrame) { return Wait(WaitKind::EndOfFrame, 0); }
        std::suspend_always await_transform(NextFrame) { return Wait(WaitKind::NextFrame, 0); }
        std::suspend_always await_transform(WaitUntil w) {
            waitCondition = std::move(w.condition);
            return Wait(WaitKind::Until, 0);
        }
        // Runs another routine to its end before going on.
        std::suspend_always await_transform(Routine&& inner) {
            // Empties inner so that its destructor leaves the frame alone. An empty inner gives a
            // null child.
            child = std::exchange(inner.handle_, nullptr);
            return Wait(WaitKind::Child, 0);
        }

    private:
        std::suspend_always Wait(WaitKind kind, float seconds) {
            waitKind = kind;
            waitSeconds = seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        // Without this test, assigning a routine to itself would destroy the frame it holds.
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Gives up ownership: the caller must destroy the frame, and this routine becomes empty.
    Handle Release() { return std::exchange(handle_, nullptr); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// Identifies a started routine so its owner can stop it.
struct RoutineId {
    // 0 means no routine; the scheduler numbers from 1.
    int value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
