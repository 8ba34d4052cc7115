#pragma once
// Timed routines on C++20 coroutines. A routine is owned by a behaviour; it
// runs at once up to its first wait when started, and the frame resumes it
// when its wait is over.
//
//   Routine Blink() {
//     for (int i = 0; i < 5; ++i) { sprite->enabled = !sprite->enabled; co_await WaitForSeconds(0.1f); }
//   }
//   StartRoutine(Blink());
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineState;

enum class WaitKind {
  None,          // ready to run
  NextFrame,     // the next frame's routine pass
  Seconds,       // scaled game time
  RealSeconds,   // unscaled time
  FixedUpdate,   // the next physics step
  EndOfFrame,    // after rendering
  Until,         // until a condition holds (checked each frame)
  While,         // while a condition holds
  Routine,       // until another routine ends
};

struct WaitForNextFrame {};
struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

class RoutineHandle;

// Counts the scheduler's resume passes (physics steps, frame, end of frame).
inline unsigned long long gRoutinePass = 0;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;  // set once the scheduler owns the routine
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitForNextFrame);
    Awaiter await_transform(WaitForSeconds w);
    Awaiter await_transform(WaitForSecondsRealtime w);
    Awaiter await_transform(WaitForFixedUpdate);
    Awaiter await_transform(WaitForEndOfFrame);
    Awaiter await_transform(WaitUntil w);
    Awaiter await_transform(WaitWhile w);
    // Starts the other routine (owned by the same behaviour) and waits for it.
    Awaiter await_transform(Routine&& child);
    Awaiter await_transform(const RoutineHandle& other);
    Awaiter await_transform(std::nullptr_t) { return await_transform(WaitForNextFrame{}); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Destroy(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }
  Handle Release() { return std::exchange(h_, {}); }
  bool Valid() const { return bool(h_); }

 private:
  void Destroy() { if (h_) { h_.destroy(); h_ = {}; } }
  Handle h_;
};

// The scheduler's record of one running routine.
struct RoutineState {
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  unsigned long long seq = 0;
  WaitKind wait = WaitKind::None;
  double until = 0;  // for timed waits
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> other;
  int waitFrame = 0;     // the frame in which the current wait began
  unsigned long long waitPass = 0;  // the resume pass in which it began
  bool running = false;  // inside resume
  bool finished = false;
  bool stopped = false;
};

// Handle to a started routine: can stop it and tell whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
  }
  explicit operator bool() const { return Running(); }
  std::weak_ptr<RoutineState> State() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
