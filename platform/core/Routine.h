#pragma once
// Step-wise routines as C++20 coroutines:
//
//   Routine Blink() {
//       co_await WaitSeconds(0.5f);   // scaled game time; s <= 0 resumes next frame
//       co_await NextFrame();
//       co_await WaitRealSeconds(1);  // ignores the time scale
//       co_await WaitUntil([&] { return request.Done(); });
//   }
//
// A routine started on an owner runs at once up to its first wait, then resumes in the routine
// pass of the frame (step 7). It ends with its owner's deactivation or destruction, StopRoutines,
// or an exception (logged).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class WaitKind { None, Seconds, RealSeconds, Frame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;     // game or real time at which the wait ends
    long long frame = 0;  // the frame that suspended, for NextFrame
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = o.handle;
            o.handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(handle); }
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

  private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// Shared between the scheduler and whoever started a routine.
struct RoutineState {
    bool finished = false;
    bool stopRequested = false;
};

class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    [[nodiscard]] bool IsRunning() const { return state && !state->finished; }
    [[nodiscard]] const std::shared_ptr<RoutineState>& State() const { return state; }

  private:
    std::shared_ptr<RoutineState> state;
};

// ---- Waits ----

namespace detail {
double GameNow();
double RealNow();
long long FrameNumber();
}  // namespace detail

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& w = h.promise().wait;
        if (seconds <= 0) {
            w = {WaitKind::Frame, 0, detail::FrameNumber(), {}};
        } else {
            w = {WaitKind::Seconds, detail::GameNow() + seconds, 0, {}};
        }
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::RealSeconds, detail::RealNow() + seconds, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::Frame, 0, detail::FrameNumber(), {}};
    }
    void await_resume() const noexcept {}
};

// Resumes in the first routine pass in which the predicate holds (checked once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::Until, 0, detail::FrameNumber(), predicate};
    }
    void await_resume() const noexcept {}
};

// Waits for another routine to finish.
inline WaitUntil WaitFor(RoutineHandle other) {
    return WaitUntil([other] { return !other.IsRunning(); });
}

}  // namespace platform
