// One entry of the gun store's list.
#pragma once

#include <string>
#include <vector>

#include "data/items.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace menus {

enum class GunSkillType { ICESKILL, ClockBoomSkell, AutoCollimation, SnipeSkill, flashShill };

class GunItem : public engine::Component {
 public:
  // ---- Set by the template
  int gunID = 0;
  int gunMaskLevel = 0;    // its top level
  int roleLevelLimit = 0;  // the role level needed to use it
  GunSkillType myGunSkillType = GunSkillType::ICESKILL;
  data::ItemIdEnum itemType{};
  std::string gunName;
  std::vector<std::string> gunMessage;  // the description's lines
  engine::Sprite gunImg;
  engine::Ref<engine::Object> gun;  // the button
  engine::Ref<engine::Object> gunModel, choiceGunImg;
  engine::Ref<engine::Object> ownedMark, slotMark, lockMark, discountMark;
  engine::Ref<engine::Object> chipsMark;  // only on a gun that chips unlock

  // ---- From the saved record
  int gunLevel = 0, gunStarNum = 0;
  int payGold = 0, payDiamond = 0;  // before the discount
  bool isHave = false, isDisCount = false;

  // ---- From the gun table; the "up" values are the next level's
  int gunDemager = 0, upgunDemager = 0;
  int gunBolliterNum = 0, upgunBolliterNum = 0;  // magazine size
  float headShot = 0, upheadShot = 0;
  int upgradePayGold = 0, upgradePayDiamond = 0;

  void GunInit();
  void SetChoiceGun() const;

  bool IsLocked() const;
  bool IsInSlot() const;
  bool IsAtTopLevel() const { return gunLevel >= gunMaskLevel; }

 private:
  void OnCreate() override { GunInit(); }
  void OnStart() override;
  void OnLateUpdate() override;
};

// Shows how many of one gun's chips the player holds.
class GunClipsItem : public engine::Component {
 public:
  int id = 0;  // index into the player state's `mGunsClips`
  engine::Ref<engine::Text> clipNum;

 private:
  void OnEnable() override;
};

}  // namespace menus
