// A pool whose templates come with the scene; the game manager has one for tips and markers.
#pragma once

#include "framework/pools/pool_target.h"

namespace framework {

class Pool : public PoolBase {
 public:
  using Target = PoolTarget;

  // For the scene's builder, before the pool is created.
  void AddTarget(engine::Template obj, int preSpawnNum = 0);

  // A template that is no target gives a plain copy.
  engine::Object& SetSpawn(const engine::Template& obj, engine::Vec3 position, engine::Quat rotation,
                           engine::Object* parentTF, bool isAutoShow = true);

  // Gives a copy back to the `Pool` that made it; anything else is destroyed.
  static void SetRecycleOrDestroy(engine::Object& obj);

 private:
  void OnCreate() override;
  void OnStart() override;

  bool isRectTransform = false;  // the pool's object has a `Rect`: its copies are canvas objects
};

}  // namespace framework
