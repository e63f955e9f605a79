// A gun's shot emitter. Once armed it fires its burst, at most one shot a step; a shot is a ray a pellet.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace battle {

class BulletCreat : public engine::Component {
 public:
  // One shot of the burst.
  struct bulletCreatProperty {
    float nextTm = 0;                             // seconds after the arming, or after the shot before
    engine::Ref<engine::Object> fireEffect;       // the muzzle flash, which hides itself
    engine::Ref<engine::Object> shellCreatPoint;  // may be empty
  };

  std::vector<bulletCreatProperty> bulletCreatPropertys;

  void SetInit();  // arms it; a burst under way starts again

 private:
  void OnUpdate() override;

  void CreatBullet();
  void SetBullet() const;
  void EjectShell(const engine::Object& port) const;

  float curIntervalTm = 0;
  int curCreatI = 0;
  bool isCanShoot = false;
};

// Where a point of the gun in hand, which is drawn with a field of view of its own, seems to be in the world.
engine::Vec3 ApparentPosition(const engine::Object& gunPart);

}  // namespace battle
