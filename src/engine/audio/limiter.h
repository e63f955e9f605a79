// The last stage of the mix: keeps the output under a ceiling without clipping it. It looks a little
// ahead, so that the gain is already down when a loud sound starts, then lets the gain back up slowly.
// It watches the output's true peak: besides the samples, three points between each two, where a
// converter's smooth curve can rise above both, found as four times oversampling finds them.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace engine {

class Limiter {
 public:
  static constexpr float kLookahead = 0.002f;  // seconds
  static constexpr float kRelease = 0.1f;      // seconds for the gain to win back 63% of its way to 1

  // `ceiling` is the greatest size of the output, 1 being full scale. `rate` is in frames a second.
  Limiter(float ceiling, int rate);

  // Limits stereo frames in place, the two channels side by side. The output is `Latency()` frames late.
  // Allocates nothing: the device's thread calls it.
  void Process(std::span<float> frames);

  int Latency() const { return lookahead + kHalfTaps; }

 private:
  static constexpr int kHalfTaps = 24;  // samples on each side of a point between two that its value uses
  static constexpr int kTaps = 2 * kHalfTaps;
  static constexpr int kOversampling = 4;
  using Frame = std::array<float, 2>;
  using Phase = std::array<float, kTaps>;

  // The greatest size of the curve from the sample `kHalfTaps` behind the newest to the next one, or, where
  // no sample is loud enough for it to reach `aim`, the greater of those two samples, which lies under it.
  // Most of a game's output is so: the filter's sums are left out there.
  float PeakAfter(const float* samples, bool mayReachAim) const;  // the newest `kTaps` of a channel
  Frame Limit(const Frame& frame, float peak);
  void Want(float gain);  // the gain that the newest frame of the lookahead wants

  float ceiling;
  float aim;          // the peak over which the gain goes down: a little under the ceiling
  float reach = 0;    // the most that a point between samples can be, the samples being at most 1
  int lookahead;      // frames
  float releaseKeep;  // the part of the gain's way back to 1 still left after a frame
  float releasedGain = 1;
  std::array<Phase, kOversampling - 1> phases;  // the interpolating filter, a quarter further each
  // Each channel's newest input, twice over, so that the last `kTaps` lie side by side from `oldest`
  std::array<std::array<float, 2 * kTaps>, 2> recent{};
  int oldest = 0;
  std::array<int, 2>
      loudFor{};       // frames until each channel's last sample of `reach` times it over `aim` leaves
  float lastPeak = 0;  // of the stretch before the frame in the middle
  std::vector<Frame> delayed;  // rings of `lookahead + 1`, indexed by `at`
  // The gains that the frames of the lookahead want, as the smallest of each later stretch: the first is
  // the smallest of all. A ring of `lookahead + 2`, with each gain's frame count.
  struct Wanted {
    long frame = 0;
    float gain = 1;
  };
  std::vector<Wanted> wanted;
  size_t wantedFirst = 0, wantedCount = 0;
  long frameCount = 0;
  std::vector<float> smoothed;  // the released gains that the last frames used
  double smoothedSum = 0;
  size_t at = 0;
};

}  // namespace engine
