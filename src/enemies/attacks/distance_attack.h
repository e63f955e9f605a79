// A step of an attack that strikes once each time its object is shown.
#pragma once

#include "enemies/role_base.h"

namespace enemies {

class Enemy;
class GoodDog;

enum class SelfType { Player, Enemy, GoodDog };

class DistanceAttack : public engine::Component {
 public:
  SelfType selfType = SelfType::Enemy;
  float delayTime = 0;         // seconds
  bool isCanPlayAudio = true;  // false for most of `delayTime` after an enemy's strike

  void setRoleHurt();
  void ReadSkillData() {}

 private:
  void OnCreate() override { roleBase = object().GetInParents<RoleBase>(); }
  void OnEnable() override;

  void Strike(Enemy& enemy);
  static void Bite(const GoodDog& dog);

  engine::Ref<RoleBase> roleBase;
};

}  // namespace enemies
