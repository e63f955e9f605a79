// Where a frame's drawing time goes, pass by pass: for measuring, never for the game itself. While passes
// are timed, the pipeline is drained before and after each one, so that each pays only for its own work
// and the frame as a whole takes longer than it would.
#pragma once

#include <chrono>
#include <string_view>

namespace engine {

// Off at the start. The times land in the frame's statistics (`FrameStatistics::passMs`).
void TimePasses(bool on);

// Times the drawing done while it lives under `name`; a pass drawn twice in a frame adds up. A pass
// within another counts as part of the outer one. Does nothing while passes are not timed.
class TimedPass {
 public:
  explicit TimedPass(std::string_view name);
  ~TimedPass();
  TimedPass(const TimedPass&) = delete;
  TimedPass& operator=(const TimedPass&) = delete;

 private:
  std::string_view name_;   // a literal, or text that outlives the pass
  bool isCounted_ = false;  // among the passes being drawn
  bool isTiming_ = false;   // the outermost of them
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
