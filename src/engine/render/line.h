// Ribbons that turn their face to the camera: beams, lightning, tracers and trails. Their picture's
// left edge lies at the ribbon's start.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Ribbon : public Drawable {
 public:
  SpriteLook look{.blend = Blend::Additive};
  float startWidth = 0.1f;  // metres
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};

 protected:
  void SubmitThrough(std::span<const Vec3> worldPoints, DrawQueue& queue) const;
};

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool isLocal = false;  // the points are in its object's space instead of the world's

  void Submit(DrawQueue& queue) const override;
};

// Starts at its object and ends where that was `seconds` ago. Hiding it wipes it.
class TrailRenderer : public Ribbon {
 public:
  float seconds = 0.3f;  // of scaled time

  void Submit(DrawQueue& queue) const override;

 private:
  struct Footprint {
    Vec3 position;
    float age = 0;
  };

  void OnLateUpdate() override;
  void OnDisable() override { footprints_.clear(); }

  std::deque<Footprint> footprints_;  // the newest first
};

}  // namespace engine
