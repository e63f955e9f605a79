// Stacks a list of panels so that the 3D things of each are drawn over it and under the next.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace framework {

class UIDepth : public engine::Component {
 public:
  static inline engine::Ref<UIDepth> self;

  std::vector<engine::Ref<engine::Object>> panelRTFs;  // lowest first

  // Puts renderers that were added later on the level of one of the listed panels.
  void SetChangeRendersDepth(engine::Object& panelRTF,
                             const std::vector<engine::Ref<engine::Drawable>>& renderers) const;

 private:
  void OnCreate() override { self = this; }
  void OnStart() override;
};

}  // namespace framework
