/*
 * Runs routines as stacks of coroutine frames, one `RoutineRun` for each started routine. Awaiting
 * a `Wait` records when to go on and ends the slice, while awaiting another routine puts its frame
 * on top of the stack. The scheduler owns the runs, resumes the due ones in two kinds of pass and
 * drops those that have ended; handles only watch them.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/guard.h"
#include "engine/scene/object.h"

namespace engine {

struct RoutineRun {
  RoutineRun(Component& host, Routine routine)
      : host(host), timesHidden(host.object().TimesHidden()), root(std::move(routine)) {
    Enter(root.frame_);
  }

  void Enter(Routine::Frame frame) {
    // Lets the promise find its run when the frame awaits something.
    frame.promise().run = this;
    frames.push_back(frame);
  }

  bool IsRunning() const {
    return !stopped && !frames.empty() && host && host->object().TimesHidden() == timesHidden;
  }

  bool IsDue() const {
    const double now = wait.kind == Wait::Kind::kGameTime ? Time::Now() : Time::UnscaledNow();
    // A wait of 0.5 seconds begun at 2.0 is due at 2.5, but never in the step that began it, even
    // for zero seconds.
    return Time::Steps() > waitStep && now + Time::kRounding >= dueTime;
  }

  // Runs until the innermost routine waits or the outermost ends.
  void RunSlice() {
    waiting = false;
    while (!waiting && !frames.empty()) {
      // Copied, because resuming may push an inner frame. The check below must concern the frame
      // that was resumed, not the new top.
      const Routine::Frame frame = frames.back();
      frame.resume();
      if (frame.done()) frames.pop_back();
    }
    // Rethrows what the outermost routine threw, so that `Guarded` in `Resume` can report it. An
    // inner failure first reaches its awaiting routine the same way.
    if (frames.empty()) root.await_resume();
  }

  void Resume() {
    Guarded(host->object(), [this] { RunSlice(); });
  }

  Ref<Component> host;
  int timesHidden;
  Routine root;
  std::vector<Routine::Frame> frames;  // outermost first
  bool stopped = false;
  bool waiting = false;
  Wait wait;
  std::int64_t waitStep = 0;
  double dueTime = 0;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

// Routines started meanwhile have had their first slice and are left for the next pass.
void ResumeThose(bool (*isDue)(const RoutineRun&)) {
  auto& runs = Service<Scheduler>().runs;
  // The count is fixed beforehand, as a slice may start routines and lengthen the list. Each run
  // gets one turn, so one that waits for the end of the step again is left for a later pass.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (run.IsRunning() && isDue(run)) run.Resume();
  }
  std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

Routine WaitFor(RoutineHandle other) {
  while (other.IsRunning()) co_await NextStep();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->stopped = true;
}

// Only stacks the inner frame; the loop in `RunSlice` then resumes it.
void Routine::await_suspend(Frame caller) { caller.promise().run->Enter(frame_); }

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  run->waiting = true;
  run->wait = wait;
  run->waitStep = Time::Steps();
  run->dueTime = wait.seconds + (wait.kind == Wait::Kind::kGameTime ? Time::Now() : Time::UnscaledNow());
  return {};
}

Routine Routine::promise_type::await_transform(RoutineHandle other) { return WaitFor(std::move(other)); }

namespace internal {

RoutineHandle StartRoutine(Component& host, Routine routine) {
  if (!host.object().IsActiveInScene()) return {};
  const auto run = std::make_shared<RoutineRun>(host, std::move(routine));
  if (!run->IsRunning()) return {};
  // Listed before its first slice, so that `StopRoutines` called from within that slice finds it.
  Service<Scheduler>().runs.push_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void StopRoutines(const Component& host) {
  // Only marks the runs. One in mid-slice goes on to its next wait, and the next pass erases it.
  for (const auto& run : Service<Scheduler>().runs) run->stopped |= run->host.Get() == &host;
}

void ResumeRoutines() {
  ResumeThose([](const RoutineRun& run) { return run.wait.kind != Wait::Kind::kEndOfStep && run.IsDue(); });
}

void ResumeEndOfStepRoutines() {
  ResumeThose([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::kEndOfStep; });
}

}  // namespace internal
}  // namespace engine
