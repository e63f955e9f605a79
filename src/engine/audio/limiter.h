// The last stage of the mix: keeps the output under a ceiling without clipping it. It looks a little
// ahead, so that the gain is already down when a loud sound starts, then lets the gain back up slowly.
// Between samples it watches the midpoints too, where a converter's smooth curve can rise above both.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Limiter {
 public:
  static constexpr float kLookahead = 0.002f;  // seconds
  static constexpr float kRelease = 0.1f;      // seconds for the gain to win back 63% of its way to 1

  // `ceiling` is the greatest size of the output, 1 being full scale. `rate` is in frames a second.
  Limiter(float ceiling, int rate);

  // Limits stereo frames in place, the two channels side by side. The output is `Latency()` frames late.
  void Process(std::span<float> frames);

  int Latency() const { return lookahead + kInterpolationLag; }

 private:
  static constexpr int kInterpolationLag = 2;  // frames that the midpoint estimate needs to see ahead
  using Frame = std::array<float, 2>;

  float Peak() const;  // of the frame `kInterpolationLag` behind the newest, and beside its next one
  Frame Limit(const Frame& frame, float peak);

  float ceiling;
  int lookahead;      // frames
  float releaseKeep;  // the part of the gain's way back to 1 still left after a frame
  float releasedGain = 1;
  std::array<Frame, 4> recent{};  // the newest input frames, for the midpoint estimate
  std::vector<Frame> delayed;     // rings of `lookahead + 1`, indexed by `at`
  // The gains that the frames of the lookahead want, as the smallest of each later stretch: the front is
  // the smallest of all. With the frame's count.
  std::deque<std::pair<long, float>> wanted;
  long frameCount = 0;
  std::vector<float> smoothed;  // the released gains that the last frames used
  double smoothedSum = 0;
  size_t at = 0;
};

}  // namespace engine
