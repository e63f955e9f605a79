// Clips: keyed movements of named nodes. They come from a model file or are written in code:
//
//   Clip recoil = Clip("Recoil").Turn("", {{0, {}}, {0.05f, {-3, 0, 0}}, {0.3f, {}}});
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Interpolation {
  Step,
  Linear,
  Smooth,  // a curve through the keys that never overshoots them
};

// The keys of one local property of one node.
struct Track {
  enum class Property { Position, Rotation, Scale };

  std::string node;  // empty: the state machine's own object
  Property property = Property::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;  // seconds, ascending
  std::vector<Vec4> values;  // one a time: (x, y, z, 0), or a quaternion's (x, y, z, w)

  // The first and last values hold outside the keys. Rotations are not normalized.
  Vec4 Sample(float time) const;
};

class Clip {
 public:
  struct Key {
    float time;  // seconds
    Vec3 value;
  };

  // A clip lasts until its last key, and at least `seconds`. One without tracks is a timer.
  explicit Clip(std::string name, float seconds = 0) : name_(std::move(name)), length_(seconds) {}

  // Throws Error when the keys are missing, out of order or not finite.
  Clip& Add(Track track);

  // Local position, local Euler angles (under 180 degrees from key to key) and local scale.
  Clip& Move(std::string node, const std::vector<Key>& keys, Interpolation = Interpolation::Smooth);
  Clip& Turn(std::string node, const std::vector<Key>& keys, Interpolation = Interpolation::Smooth);
  Clip& Grow(std::string node, const std::vector<Key>& keys, Interpolation = Interpolation::Smooth);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }  // seconds
  const std::vector<Track>& Tracks() const { return tracks_; }

 private:
  std::string name_;
  float length_;
  std::vector<Track> tracks_;
};

// A model's clips, shared by all that play them.
using Clips = std::vector<std::shared_ptr<const Clip>>;

}  // namespace engine
