// Routines: functions that run a slice at a time, over many steps.
//
//   Routine Blink(Ref<Object> lamp) {
//     lamp->SetActive(true);
//     co_await Seconds(0.5f);
//     lamp->SetActive(false);
//   }
//
// `Component::Start` runs the first slice at once. The routine stops for good, though never in mid-slice,
// when that component's object is hidden or destroyed. Take arguments by value and do not write one as a
// lambda with captures. A routine started on another component than its own must not use `this`.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineRun;

// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

// What a routine waits for. Made by the functions below.
struct Wait {
  enum class Kind { kGameTime, kRealTime, kEndOfStep };
  Kind kind = Kind::kRealTime;
  float seconds = 0;
};

// Every wait but the last takes at least until the next step.
inline Wait NextStep() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::kGameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::kRealTime, seconds}; }
inline Wait EndOfStep() { return {Wait::Kind::kEndOfStep}; }

// A routine that has not been started. Awaiting one runs it as a part of the awaiting routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct RoutineRun;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Routine::promise_type {
  RoutineRun* run = nullptr;
  std::exception_ptr failure;

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(Wait wait);
  Routine await_transform(RoutineHandle other);
  Routine await_transform(Routine inner) { return inner; }
};

namespace internal {

RoutineHandle StartRoutine(Component& host, Routine routine);
void StopRoutines(const Component& host);

// For the step.
void ResumeRoutines();
void ResumeEndOfStepRoutines();

}  // namespace internal
}  // namespace engine
