// One way of looking at objects: a camera's, the first-person view's or a canvas stage's.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/assets/bounds.h"
#include "engine/render/environment.h"

namespace engine {

// What lights and veils the things in a view.
struct Atmosphere {
  Lighting lighting;
  std::optional<Fog> fog;
  std::optional<LightFlash> flash;
  std::span<const TexturePtr> lightmaps;
  Color tint{1, 1, 1, 1};  // over everything

  // Null when there is none of that index.
  const Texture* Lightmap(int index) const {
    return index >= 0 && index < std::ssize(lightmaps) ? lightmaps[index].get() : nullptr;
  }
};

class View {
 public:
  View(const Mat4& viewMatrix, const Mat4& projection);

  Mat4 worldToClip;
  Vec3 position, right, up, forward;

  // False only when the box is wholly out of view.
  bool Sees(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;  // they face inwards
};

// `degrees` is the vertical field of view; the aspect is the screen's.
Mat4 Perspective(float degrees, float nearPlane, float farPlane);

}  // namespace engine
