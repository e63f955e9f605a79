#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// The filter passes little of what lies above 21 kHz, and the gain changes under the curve, so the curve
// can run a little above its estimate; aiming 0.45 dB under the ceiling covers both, full-scale noise too.
constexpr float kAim = 0.95f;
// What the float sums of a point may round up by, over the most that its weights allow.
constexpr double kRoundingRoom = 1.001;

// The zeroth modified Bessel function of the first kind, by its series: it shapes the window.
double BesselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 30; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

// A sinc under a Kaiser window: the weight of a sample `distance` samples away from the point it helps to
// estimate. With 24 samples a side it follows the curve to within 1% up to 20 kHz at 44.1 kHz, 4% at 21 kHz.
double Weight(double distance, int halfTaps) {
  using std::numbers::pi;
  constexpr double kShape = 4;  // the window's: a steeper edge, or less ripple in what it passes
  const double sinc = distance == 0 ? 1 : std::sin(pi * distance) / (pi * distance);
  const double x = distance / (halfTaps + 0.5);  // -1 to 1 across the filter
  return sinc * BesselI0(kShape * std::sqrt(std::max(0.0, 1 - x * x))) / BesselI0(kShape);
}

}  // namespace

Limiter::Limiter(float ceiling, int rate)
    : ceiling(ceiling),
      aim(ceiling * kAim),
      lookahead(std::max(1, static_cast<int>(std::lround(kLookahead * static_cast<float>(rate))))),
      releaseKeep(std::exp(-1 / (kRelease * static_cast<float>(rate)))),
      delayed(lookahead + 1),
      wanted(lookahead + 2),
      smoothed(lookahead + 1, 1),
      smoothedSum(lookahead + 1) {
  // Phase p estimates the point p quarters of the way from sample kHalfTaps - 1 to sample kHalfTaps.
  for (int phase = 0; phase < kOversampling - 1; ++phase) {
    const double offset = kHalfTaps - 1 + (phase + 1.0) / kOversampling;
    double sum = 0;
    for (int tap = 0; tap < kTaps; ++tap) sum += Weight(offset - tap, kHalfTaps);
    for (int tap = 0; tap < kTaps; ++tap) {
      phases[phase][tap] = static_cast<float>(Weight(offset - tap, kHalfTaps) / sum);
    }
    double weights = 0;
    for (const float weight : phases[phase]) weights += std::abs(weight);
    reach = std::max(reach, static_cast<float>(weights * kRoundingRoom));
  }
}

void Limiter::Process(std::span<float> frames) {
  for (size_t first = 0; first + 1 < frames.size(); first += 2) {
    const int newest = oldest;
    oldest = (oldest + 1) % kTaps;
    float peak = 0;
    for (int channel = 0; channel < 2; ++channel) {
      const float sample = frames[first + channel];
      recent[channel][newest] = recent[channel][newest + kTaps] = sample;
      loudFor[channel] = std::abs(sample) * reach > aim ? kTaps : std::max(0, loudFor[channel] - 1);
      peak = std::max(peak, PeakAfter(&recent[channel][oldest], loudFor[channel] > 0));
    }
    // The frame in the middle of the filter bounds the curve on both its sides.
    const Frame middle{recent[0][oldest + kHalfTaps - 1], recent[1][oldest + kHalfTaps - 1]};
    const Frame out = Limit(middle, std::max(peak, std::exchange(lastPeak, peak)));
    frames[first] = out[0];
    frames[first + 1] = out[1];
  }
}

float Limiter::PeakAfter(const float* samples, bool mayReachAim) const {
  const float peak = std::max(std::abs(samples[kHalfTaps - 1]), std::abs(samples[kHalfTaps]));
  if (!mayReachAim) return peak;  // and the gain stays as it is, whatever lies between
  std::array<float, kOversampling - 1> points{};
  for (int tap = 0; tap < kTaps; ++tap) {
    for (int phase = 0; phase < kOversampling - 1; ++phase)
      points[phase] += phases[phase][tap] * samples[tap];
  }
  float point = 0;
  for (const float each : points) point = std::max(point, std::abs(each));
  return std::max(peak, point);
}

// A sliding least of the gains wanted over the lookahead: a gain that a later, smaller one undercuts can
// never be the least again, so it goes.
void Limiter::Want(float gain) {
  const size_t size = wanted.size();
  while (wantedCount > 0 && wanted[(wantedFirst + wantedCount - 1) % size].gain >= gain) --wantedCount;
  wanted[(wantedFirst + wantedCount) % size] = {frameCount, gain};
  ++wantedCount;
  if (wanted[wantedFirst].frame <= frameCount - static_cast<long>(delayed.size())) {
    wantedFirst = (wantedFirst + 1) % size;
    --wantedCount;
  }
  ++frameCount;
}

// Each frame's gain is the smallest that any frame within the lookahead wants, with the release, then
// averaged over the lookahead. Every gain in that average is at most what the frame leaving the delay
// wants, so their mean is too, and the gain glides down instead of jumping.
Limiter::Frame Limiter::Limit(const Frame& frame, float peak) {
  const size_t size = delayed.size();
  delayed[at] = frame;
  Want(peak > aim ? aim / peak : 1);
  const float lowest = wanted[wantedFirst].gain;
  releasedGain = std::min(lowest, 1 - (1 - releasedGain) * releaseKeep);
  smoothedSum += releasedGain - smoothed[at];
  smoothed[at] = releasedGain;
  at = (at + 1) % size;
  const Frame& leaving = delayed[at];  // the oldest, `lookahead` frames behind this one
  const float gain = std::min(1.f, static_cast<float>(smoothedSum / static_cast<double>(size)));
  return {std::clamp(leaving[0] * gain, -ceiling, ceiling), std::clamp(leaving[1] * gain, -ceiling, ceiling)};
}

}  // namespace engine
