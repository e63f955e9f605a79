/*
 * Makes clips out of keys and samples their tracks. Move, Turn and Grow build a track from a key
 * list, and Add checks, tidies and stores it. Sampling leans on that check: since times are finite
 * and strictly ascending, it can divide by the gap between neighbouring keys.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

// The key at or before a time that lies within the keys. Exported keys are evenly spaced, so
// the first guess is usually right.
size_t KeyBefore(const std::vector<float>& times, float time) {
  const float share = (time - times.front()) / (times.back() - times.front());
  // The cap keeps `key + 1` within the list. With keys at 0, 0.1, 0.2 and 1, time 0.5 guesses key
  // 1, and the second loop moves on to key 2.
  size_t key = std::min(static_cast<size_t>(share * (times.size() - 1)), times.size() - 2);
  while (times[key] > time) --key;
  while (times[key + 1] <= time) ++key;
  return key;
}

// The curve's change per second at a key: flat at both ends and wherever a value turns round.
Vec4 Slope(const Track& track, size_t key) {
  Vec4 slope(0);
  if (key == 0 || key + 1 == track.times.size()) return slope;
  const auto rise = [&](size_t i) {
    return (track.values[i + 1] - track.values[i]) / (track.times[i + 1] - track.times[i]);
  };
  const Vec4 before = rise(key - 1);
  const Vec4 after = rise(key);
  for (int axis = 0; axis < 4; ++axis) {
    const float product = before[axis] * after[axis];
    // The harmonic mean: 1 and 3 give 1.5. It stays below twice the smaller slope, which keeps the
    // curve from overshooting. The test also rules out a division by zero.
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

const char* FaultOf(const Track& track) {
  if (track.times.empty() || track.times.size() != track.values.size()) {
    return "needs as many values as times, and at least one";
  }
  for (size_t i = 0; i < track.times.size(); ++i) {
    const Vec4& value = track.values[i];
    // One NaN or infinity spoils the whole sum, so a single test covers the time and all four
    // values.
    if (!std::isfinite(track.times[i] + glm::dot(value, value))) return "has a key that is no number";
    if (i > 0 && track.times[i] <= track.times[i - 1]) return "has keys out of order";
  }
  return nullptr;
}

// A quaternion and its negative are one rotation; blending needs neighbours to agree in sign.
void TakeShortWays(std::vector<Vec4>& rotations) {
  // Goes forwards, so each rotation is compared with a neighbour whose sign is already settled.
  for (size_t i = 1; i < rotations.size(); ++i) {
    if (glm::dot(rotations[i - 1], rotations[i]) < 0) rotations[i] = -rotations[i];
  }
}

// Exporters key every property of every bone, moving or not. One key is much cheaper to play.
void CollapseIfStill(Track& track) {
  // Values are compared with the first one, not with their neighbours, so a slow drift still
  // counts as movement.
  constexpr float kNoise = 1e-5f;
  const Vec4 first = track.values.front();
  const auto same = [&](const Vec4& value) { return glm::distance(value, first) < kNoise; };
  if (!std::ranges::all_of(track.values, same)) return;
  track.times.resize(1);
  track.values.resize(1);
}

Track MakeTrack(std::string node, Track::Property property, Interpolation interpolation,
                const std::vector<Clip::Key>& keys) {
  Track track{std::move(node), property, interpolation, {}, {}};
  for (const Clip::Key& key : keys) {
    track.times.push_back(key.time);
    if (property == Track::Property::Rotation) {
      const Quat rotation = Euler(key.value);
      track.values.emplace_back(rotation.x, rotation.y, rotation.z, rotation.w);
    } else {
      track.values.emplace_back(key.value, 0);
    }
  }
  return track;
}

}  // namespace

Vec4 Track::Sample(float time) const {
  // For a single key one of these two tests holds, so the search below has at least two keys.
  if (time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  const size_t key = KeyBefore(times, time);
  if (interpolation == Interpolation::Step) return values[key];

  const float span = times[key + 1] - times[key];
  const float t = (time - times[key]) / span;
  if (interpolation == Interpolation::Linear) return glm::mix(values[key], values[key + 1], t);

  // A cubic Hermite curve, written as an eased mix plus a bend that vanishes at both keys. With
  // flat slopes, a quarter of the way from 0 to 10 gives 1.5625.
  const Vec4 bend = (1 - t) * Slope(*this, key) - t * Slope(*this, key + 1);
  return glm::mix(values[key], values[key + 1], t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

Clip& Clip::Add(Track track) {
  if (const char* fault = FaultOf(track)) {
    throw Error("clip '{}': the track of '{}' {}", name_, track.node, fault);
  }
  // Taken before the collapse, which drops the later keys: a still track with keys at 0 and 2
  // makes the clip last 2 seconds all the same.
  length_ = std::max(length_, track.times.back());
  if (track.property == Track::Property::Rotation) TakeShortWays(track.values);
  CollapseIfStill(track);
  tracks_.push_back(std::move(track));
  return *this;
}

Clip& Clip::Move(std::string node, const std::vector<Key>& keys, Interpolation interpolation) {
  return Add(MakeTrack(std::move(node), Track::Property::Position, interpolation, keys));
}

Clip& Clip::Turn(std::string node, const std::vector<Key>& keys, Interpolation interpolation) {
  return Add(MakeTrack(std::move(node), Track::Property::Rotation, interpolation, keys));
}

Clip& Clip::Grow(std::string node, const std::vector<Key>& keys, Interpolation interpolation) {
  return Add(MakeTrack(std::move(node), Track::Property::Scale, interpolation, keys));
}

}  // namespace engine
