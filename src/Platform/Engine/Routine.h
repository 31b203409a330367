#pragma once
// Routine — timed sequences as C++20 coroutines, owned by a component.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5); } }
//   Coroutine c = StartCoroutine(Blink());   // the first step runs inside this call
//
// Awaitables inside a Routine:
//   WaitForSeconds{s}           game seconds (halts while the time scale is 0)
//   WaitForSecondsRealtime{s}   real seconds, whatever the time scale
//   NextFrame{}                 resume in the next frame
//   WaitUntil{pred}, WaitWhile{pred}   tested once per frame, after the per-frame step
//   co_await OtherRoutine()     runs a nested routine as part of the same sequence
//
// With GCC 12, a temporary of a co_await operand whose destructor matters is destroyed twice: a lambda
// capturing a shared_ptr or a string written inline in `co_await WaitUntil{...}` frees its captures twice.
// Capture pointers, references or `this` only, or build the condition first:
//   WaitUntil ready{[state] { return state->done; }};  co_await std::move(ready);
//
// Waits are drift-free: a wait ends in the first frame whose time reaches its target, and while the
// sequence resumes, Time::time() and Time::unscaledTime() are that target, so waits begun then keep an
// exact cadence. Time::lateness() tells how many real seconds the frame is past the logical time.
// A sequence stops when its component is disabled or destroyed, or by StopCoroutine / StopAllCoroutines.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

namespace detail {
struct Sequence;
}

struct WaitForSeconds {
  double seconds;
};
struct WaitForSecondsRealtime {
  double seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct WaitAwaiter {
    detail::Sequence* sequence;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::Sequence* sequence = nullptr;
    Handle parent{};
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(WaitForSeconds wait);
    WaitAwaiter await_transform(WaitForSecondsRealtime wait);
    WaitAwaiter await_transform(NextFrame wait);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    Routine&& await_transform(Routine&& child) { return std::move(child); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it now, inside the awaiting sequence; the awaiter resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// Handle of a started sequence; stale handles are ignored by StopCoroutine.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Coroutine&) const = default;
};

}  // namespace Engine
