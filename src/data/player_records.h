// The records that the player state holds.
#pragma once

#include <string>
#include <vector>

#include "data/items.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace data {

enum class GameGunType {
  普通手枪,  // pistol
  步枪,      // rifle
  散弹枪,    // shotgun
  机关枪,    // machine gun
  电枪,      // electric gun
  榴弹枪,    // grenade launcher
};

// What the award pop-up credits and shows. "Clips" are gun chips.
enum class AwardType {
  BuyGold,
  BuyDiamond,
  WatchVideoGetGold,
  WatchVideoGetDiamond,
  GetGun,
  buyGun,
  AwardInTurntable,
  GetSkin,
  GoldAndDiam,
  AwardEXP,
  DoubleExp,
  None = 14,
  AKGunClips = 17,
  M249GunClips,
  StrakeGunClips,
};

// A prize owed to the award pop-up, kept in the save until the pop-up has shown and credited it.
struct WaitingPrize {
  AwardType type = AwardType::None;
  int amount = 0;
  int picture = 0;
  int gunId = -1;  // the gun that comes with it, if any
};

// One gun, owned or not. Only its level, `isHave` and `isUse` are stored.
struct SaveGunProperty {
  int gunId = 0;
  int gunLevel = 0;
  std::string gunName;
  bool isHave = false;
  bool isUse = false;  // equipped
  bool isDiscount = false;
  bool isShowAimpoint = false;
  float aimTime = 0;
  int gunStarNum = 0;
  int payDiamond = 0, payGold = 0;
  int roleLimit = 0;  // the role level needed to buy it
  GameGunType mGunType = GameGunType::普通手枪;
};

struct SavePlayer {
  int level = 1;   // the role level
  int gunLan = 0;  // where the gun upgrade view starts
  float curHp = 0;
  float curEp = 0;                            // experience toward the next role level
  float lastEp = 0;                           // as it was shown before the last gain
  int selectGunIs = 0, selectGunIs2 = -1;     // the two gun slots; -1 for none
  std::vector<SaveGunProperty> haveGuns{16};  // by gun id
  std::vector<int> saveSkills{0, 0};
};

// The chips that unlock one gun.
struct GunsChip {
  int gunId = 0;
  int needGunClip = 0, curGunClip = 0;
  engine::Sprite curGunClipImg;
};

// One discount offer.
struct ReconmendGuns {
  int gunId = 0;
  std::string gunNane;
  int goldPrice = 0, daimendPrice = 0;
  int starNum = 0;
  engine::Sprite gunImg;
  bool isHave = false;
  int gunTextureId = 0;  // its picture in the award pop-up
};

// One daily task.
struct TaskMess {
  int index = -1;            // its number in the pool; -1 for none
  engine::Template taskObj;  // its row on the tasks screen
  bool isGetAward = false;
  bool isFinishi = false;  // the reward is waiting
};

// What one of the shop's free offers gives.
struct PayConfig {
  ItemIdEnum itemType{};
  int numGet = 0;
};

}  // namespace data
