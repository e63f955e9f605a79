// Hides some objects whenever its own is shown.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace enemies {

class HideTf : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> tfs;

 private:
  void OnEnable() override {
    for (const auto& tf : tfs) tf->SetActive(false);
  }
};

}  // namespace enemies
