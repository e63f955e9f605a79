// The battle's pool of effects, drops and projectiles. Its templates are listed in the text "PrefabName",
// by their paths below "Prefab/". A copy returns to it by being hidden.
#pragma once

#include <string>
#include <vector>

#include "framework/pools/pool_target.h"

namespace framework {

class ResourcePool : public PoolBase {
 public:
  using TargetClass = PoolTarget;

  static ResourcePool& Instance();

  void init();
  static std::vector<std::string> GetListFile();

  // A template that is not listed gives a plain copy, which the pool does not track.
  engine::Object& Spawn(const engine::Template& obj, engine::Vec3 position,
                        engine::Quat rotation = engine::kNoRotation, engine::Object* parentTF = nullptr);

 private:
  void OnCreate() override;

  static inline engine::Ref<ResourcePool> _instance;
};

}  // namespace framework
