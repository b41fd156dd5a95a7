// Coroutine routines stepped once a frame, their awaitable waits, and handles to running ones.
#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Awaitables of a Routine. Every wait lasts at least until the next frame.
struct NextFrame {};
struct WaitFrames {
  int frames = 1;
};
// Scaled game time (Time::time).
struct WaitSeconds {
  float seconds = 0.0f;
};
// Unscaled time (Time::unscaledTime).
struct WaitSecondsRealtime {
  float seconds = 0.0f;
};
// Resumes on the first frame the predicate is true (checked once per frame). They keep the
// predicate as written, not as a std::function, so that `co_await WaitUntil{[this] {...}}`
// makes only trivially destructible temporaries (see README.md, "Routines and temporaries").
template <class F>
struct WaitUntil {
  F predicate;
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;
template <class F>
struct WaitWhile {
  F predicate;
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

// A step routine: a C++20 coroutine returning Routine, started on a component with
// Component::StartRoutine, resumed once per frame after the Updates.
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds{0.5f}; } }
// `Routine r = Other(); co_await r;` runs the other routine to its end (its first step at
// once) and continues in the same frame it ends; await it through a named local, not as a
// temporary (README.md, "Routines and temporaries"). A Routine owns its coroutine frame:
// destroying it (stop, host destroyed) destroys the nested ones too.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    enum class Kind { None, Frames, Seconds, Realtime, Until, While, Child };
    Kind kind = Kind::None;
    int set_frame = 0;
    int frames = 0;
    double until = 0.0;
    std::function<bool()> predicate;
  };

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  // Holds nothing of its own (the wait is already in the promise), so that a temporary of it
  // is trivially destructible.
  struct WaitAwaiter {
    promise_type* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
  };

  struct ChildAwaiter {
    Routine& child;
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;
    // Frames come from the current world's rooms (scene/Rooms.h).
    static void* operator new(std::size_t bytes);
    static void operator delete(void* frame) noexcept;

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitFrames w);
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitSecondsRealtime w);
    template <class F>
    WaitAwaiter await_transform(WaitUntil<F>&& w) {
      return TemporaryWait(Wait::Kind::Until, std::move(w.predicate));
    }
    template <class F>
    WaitAwaiter await_transform(const WaitUntil<F>& w) {
      return PredicateWait(Wait::Kind::Until, w.predicate);
    }
    template <class F>
    WaitAwaiter await_transform(WaitWhile<F>&& w) {
      return TemporaryWait(Wait::Kind::While, std::move(w.predicate));
    }
    template <class F>
    WaitAwaiter await_transform(const WaitWhile<F>& w) {
      return PredicateWait(Wait::Kind::While, w.predicate);
    }
    ChildAwaiter await_transform(Routine& child) { return {child}; }
    ChildAwaiter await_transform(Routine&& child) { return {child}; }

    // Stores the wait and gives its awaiter; the frame and time it began are set on suspend.
    WaitAwaiter SetWait(Wait::Kind kind);
    WaitAwaiter PredicateWait(Wait::Kind kind, std::function<bool()> predicate);
    template <class F>
    WaitAwaiter TemporaryWait(Wait::Kind kind, F&& predicate) {
      // A temporary of a co_await must survive being destroyed twice (README.md, "Routines and
      // temporaries").
      static_assert(std::is_trivially_destructible_v<std::remove_reference_t<F>>,
                    "co_await WaitUntil{pred} / WaitWhile{pred}: capture by reference or pointer, "
                    "or await a named WaitUntil / WaitWhile");
      return PredicateWait(kind, std::move(predicate));
    }

    Wait wait;
    Handle parent;              // the routine awaiting this one
    promise_type* root = this;  // outermost routine of the chain
    Handle leaf;                // innermost running routine (kept on the root)
    bool started = false;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(_handle); }
  // Start of the coroutine frame (null when empty), for a pass to fetch it ahead.
  void* frame() const { return _handle.address(); }
  bool done() const { return !_handle || _handle.done(); }

  // Scheduler side: run the first step (Start) and later ones (when the innermost wait is
  // over). Resume returns false when the wait is not over yet.
  void Start();
  bool Resume();
  // Hand stepping, for a routine driven by another one instead of the scheduler: the first
  // call runs the first step, later calls resume it once its wait is over. False once ended.
  bool Step();

 private:
  explicit Routine(Handle h) : _handle(h) {}
  Handle _handle;
};

struct RoutineState;

// Handle of a started routine; empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
  bool IsRunning() const;
  // Stops without resuming it again; safe from inside the routine itself.
  void Stop();
  // For a step that ends what the routine waits on, when the routine may already have been
  // resumed this frame: it is tried once more at the end of this frame's pass, so it goes on in
  // the same frame (a wait it set in this frame still waits for the next).
  void ResumeAgainThisFrame();
  explicit operator bool() const { return !_state.expired(); }
  const std::weak_ptr<RoutineState>& state() const { return _state; }

 private:
  std::weak_ptr<RoutineState> _state;
};

}  // namespace engine
