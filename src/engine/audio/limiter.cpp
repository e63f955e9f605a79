#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(float ceiling, int rate)
    : ceiling(ceiling),
      lookahead(std::max(1, static_cast<int>(std::lround(kLookahead * static_cast<float>(rate))))),
      releaseKeep(std::exp(-1 / (kRelease * static_cast<float>(rate)))),
      delayed(lookahead + 1),
      smoothed(lookahead + 1, 1),
      smoothedSum(lookahead + 1) {}

void Limiter::Process(std::span<float> frames) {
  for (size_t first = 0; first + 1 < frames.size(); first += 2) {
    std::rotate(recent.begin(), recent.begin() + 1, recent.end());
    recent.back() = {frames[first], frames[first + 1]};
    const Frame out = Limit(recent[1], Peak());
    frames[first] = out[0];
    frames[first + 1] = out[1];
  }
}

float Limiter::Peak() const {
  float peak = 0;
  for (int channel = 0; channel < 2; ++channel) {
    const auto sample = [&](int index) { return recent[index][channel]; };
    const float midpoint = (9 * (sample(1) + sample(2)) - sample(0) - sample(3)) / 16;
    peak = std::max({peak, std::abs(sample(1)), std::abs(midpoint)});
  }
  return peak;
}

// Each frame's gain is the smallest that any frame within the lookahead wants, with the release, then
// averaged over the lookahead. Every gain in that average is at most what the frame leaving the delay
// wants, so their mean is too, and the gain glides down instead of jumping.
Limiter::Frame Limiter::Limit(const Frame& frame, float peak) {
  const size_t size = delayed.size();
  delayed[at] = frame;
  const float gainWanted = peak > ceiling ? ceiling / peak : 1;
  while (!wanted.empty() && wanted.back().second >= gainWanted) wanted.pop_back();
  wanted.emplace_back(frameCount, gainWanted);
  if (wanted.front().first <= frameCount - static_cast<long>(size)) wanted.pop_front();
  ++frameCount;
  const float lowest = wanted.front().second;
  releasedGain = std::min(lowest, 1 - (1 - releasedGain) * releaseKeep);
  smoothedSum += releasedGain - smoothed[at];
  smoothed[at] = releasedGain;
  at = (at + 1) % size;
  const Frame& leaving = delayed[at];  // the oldest, `lookahead` frames behind this one
  const float gain = std::min(1.f, static_cast<float>(smoothedSum / static_cast<double>(size)));
  return {std::clamp(leaving[0] * gain, -ceiling, ceiling), std::clamp(leaving[1] * gain, -ceiling, ceiling)};
}

}  // namespace engine
