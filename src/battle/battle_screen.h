// What the battle needs of the in-battle screen and its skill gauge, which stand a floor above it.
#pragma once

#include <vector>

#include "battle/scene_item_type.h"
#include "engine/scene/object.h"

namespace enemies {
class Enemy;
}

namespace battle {

class BattleScreen : public engine::Component {
 public:
  // The open screen. It registers itself when it is created.
  static inline engine::Ref<BattleScreen> current;

  bool isCanStop = true;         // the pause button and the back key work
  int comboAttackCnt = 0;        // fire requests repeated since the button went down
  float crossStarMoveSpeed = 8;  // how fast a drag turns the view
  int gunI = 0;                  // the player's selected gun

  // The electric gun's skill.
  bool IsOpenElectricGunSkill = false;                      // armed, and no enemy struck yet
  std::vector<engine::Ref<enemies::Enemy>> ElectricEnemys;  // those that the chain has reached
  float ElectricGunDamageRadius = 8;                        // metres that the chain jumps
  int ElectricGunInfectMaxNum = 5;                          // no new jump starts with this many in the chain

  // ---- Health
  virtual void ShowRoleBlood(float bloodCount, float curRoleBloodCount) = 0;
  virtual void ShowRoleHurt(bool ishurt) = 0;
  virtual void SetBossBlood(float Hp, float curHp) = 0;
  virtual void IsShowBoss(bool flag) = 0;
  virtual void CreathHstageBlood(engine::Object& hostage) = 0;

  // ---- Hits and kills
  virtual void ShowScoreAndHead(bool isShootHead, bool oneShowHeadKill) = 0;
  virtual void ShowHeadkill() = 0;
  virtual void SetCreatHurtMess(engine::Vec3 point, engine::Object& follow) = 0;
  virtual void SetCrossPointActive(bool isShow) = 0;
  virtual void CheckEnemyleftOrRight(bool isLeft, bool isRight, float leftDis, float rightDis) = 0;

  // ---- The gun
  virtual void ShowAimPoint(int index) = 0;
  virtual void SetBulletNum(int num) = 0;
  virtual void ShwoCrossType() = 0;
  virtual void ChangeSkillImage() = 0;
  virtual void ShowJuJi(bool isShow) = 0;  // the scope's overlay
  virtual void ShowChangeGunBtn(bool isShow) = 0;

  // ---- Skills
  virtual void SetfireBallSkill() = 0;  // releases the alarm bomb
  virtual void SetIceSkill() = 0;
  virtual void SetUIEffectShow() = 0;  // the fire of the bomb's blast
  virtual void EmptySkillGauge() = 0;  // only its picture
  virtual void AddKillEnemyFury(float kills) = 0;

  // ---- The level
  virtual void SetEndlessLevel(int count) = 0;  // the wave break; nothing in other kinds of level
  virtual void SetShootWoodenCreatThing(SceneItemType type) = 0;
};

}  // namespace battle
