// Scenes by name. Loading one destroys every object but the kept ones.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {

class Scene {
 public:
  // The builder adds the scene's objects as children of `scene`, which is inactive. They then move to the
  // top of the scene together and are created in the order in which they were added.
  using Builder = std::function<void(Object& scene)>;
  static void Register(const std::string& name, Builder build);

  // Both throw `Error` for an unknown name. `Load` takes a few steps and replaces a load that is under
  // way; `LoadNow` is for use between steps.
  static void Load(const std::string& name);
  static void LoadNow(const std::string& name);

  static bool IsLoading();
  static const std::string& Current();

  // Live objects, hidden ones included.
  static int ObjectCount();

  // For the step.
  static void AdvanceLoad();
};

}  // namespace engine
