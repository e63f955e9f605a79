// The light and air of a scene. Colours are display values and may exceed 1.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Lights whatever has no lightmap: figures, guns and props.
struct Lighting {
  Vec3 sunDirection{0.45f, -0.7f, 0.55f};  // the way the light travels; any length
  Color sun{0.62f, 0.57f, 0.48f, 1};
  Color sky{0.62f, 0.66f, 0.76f, 1};     // ambient light on what faces up
  Color ground{0.42f, 0.38f, 0.38f, 1};  // and on what faces down
  Color rim{0.2f, 0.26f, 0.36f, 1};      // added along outlines
};

// Grows evenly from `start` to `end`, in metres ahead of the camera.
struct Fog {
  Color color{0, 0, 0, 1};
  float start = 0;
  float end = 100;
};

// One in a scene. Without one, the default lighting shines under a black sky.
class Environment : public Component {
 public:
  Lighting lighting;
  std::optional<Fog> fog;

  // Equirectangular, from zenith to horizon; its middle looks along +z. Without it the fog's colour shows.
  TexturePtr sky;

  // By MeshRenderer::lightmapIndex. Mid grey leaves a surface's colour as it is; white doubles it.
  std::vector<TexturePtr> lightmaps;
};

// A burst of light from a muzzle or an explosion. Only the strongest of the moment shines.
struct LightFlash {
  Vec3 position{0};
  Color color{1, 0.7f, 0.35f, 1};
  float range = 7;        // metres
  float seconds = 0.08f;  // of scaled time, over which it dies away
};
void Flash(const LightFlash& flash);

// The flash that shines now, with its colour dimmed by its age.
std::optional<LightFlash> CurrentFlash();

}  // namespace engine
