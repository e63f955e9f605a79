// A step of an attack that places effects or projectiles when its object is shown.
#pragma once

#include <vector>

#include "enemies/role_base.h"
#include "engine/scene/template.h"

namespace enemies {

class ShowSkillEffect : public engine::Component {
 public:
  enum class CreatPoint { Self, Target };

  struct EffectNeedShow {
    bool isAlreadCreatWithRoleBase = false;  // `effectTF` is shown instead of `Obj` being spawned
    engine::Template Obj{};
    engine::Ref<engine::Object> effectTF{};
  };

  struct Spawn {
    std::vector<EffectNeedShow> EffectNeedShows{};
    float delayTime = 0;  // seconds
    float curDelayTime = 0;
    bool isOnGround = false;
    engine::Vec3 addPointLocalV3{0};  // in the role's frame
    bool isChangeRotate = false;      // what is spawned takes the role's rotation
    CreatPoint startPoint = CreatPoint::Self;
  };

  std::vector<Spawn> spawns;
  engine::Ref<RoleBase> target;  // for `CreatPoint::Target`
  float curFireTime = 0;         // seconds, for `SetCheckSkilled`

  void SetSpawn(const std::vector<Spawn>& entries, int index);
  void SetCheckSkilled();
  engine::Vec3 getTargetPosition() const;

 private:
  void OnCreate() override { roleBase = object().GetInParents<RoleBase>(); }
  void OnEnable() override;
  void OnUpdate() override;

  engine::Vec3 PointOf(const Spawn& spawn) const;

  engine::Ref<RoleBase> roleBase;
};

}  // namespace enemies
