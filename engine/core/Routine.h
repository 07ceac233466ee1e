#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

using RoutineId = uint64_t;

// What a suspended routine waits for before the engine resumes it (between frames).
struct RoutineWait {
  enum class Kind { Frame, ScaledSeconds, RealSeconds } kind = Kind::Frame;
  double until = 0;  // scaled or real time to resume at
  int64_t afterFrame = 0;
};

// A timed routine: a coroutine that co_awaits waits, e.g.
//   Routine blink() { co_await wait(1.5f); show(); co_await nextFrame(); ... }
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

// Waits for scaled seconds (stops while the time scale is 0).
RoutineAwaiter wait(double seconds);
// Waits for real seconds, whatever the time scale.
RoutineAwaiter waitReal(double seconds);
// Resumes in the next frame.
RoutineAwaiter nextFrame();

}  // namespace eng
