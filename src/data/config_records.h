// The records of the XML tables. `Fields` names each field's attribute for the reader.
#pragma once

#include <string>

namespace data {

// The hero at one role level.
struct Hero_Data {
  int id = 0, level = 0;
  int life = 0;
  int ep = 0;                              // experience needed to leave this level
  int levelLimit = 0;                      // the highest role level; read from hero 0, level 1
  int costCoin = 0, costDaimond = 0;       // of the upgrade from this level
  int Skill0UnLock = 0, Skill1UnLock = 0;  // 1 when unlocked
  int HpAdd = 0;                           // health that the second skill restores
  float iceSkillReducePercent = 0;         // slow-down of frozen enemies

  void Fields(auto&& read) {
    read("id", id)("level", level)("life", life)("ep", ep)("levelLimit", levelLimit);
    read("costCoin", costCoin)("costDaimond", costDaimond)("HpAdd", HpAdd);
    read("Skill0UnLock", Skill0UnLock)("Skill1UnLock", Skill1UnLock);
    read("iceSkillReducePercent", iceSkillReducePercent);
  }
};

// One kind of monster at one enemy level.
struct Monster_Data {
  int id = 0, level = 0;
  float runSpeed = 0, walkSpeed = 0, crawlSpeed = 0;  // metres a second
  int life = 0, armHp = 0, legHp = 0;
  int atk = 0;
  int shieldValue = 0;
  float attackCd = 0, skillCd = 0;  // seconds
  std::string drop;                 // "item,min,max,probability", entries separated by ";"

  void Fields(auto&& read) {
    read("id", id)("level", level)("runSpeed", runSpeed)("walkSpeed", walkSpeed)("crawlSpeed", crawlSpeed);
    read("life", life)("armHp", armHp)("legHp", legHp)("atk", atk)("shieldValue", shieldValue);
    read("attackCd", attackCd)("skillCd", skillCd)("drop", drop);
  }
};

// One gun at one gun level.
struct Gun_Data {
  int id = 0, level = 0;
  int damage = 0;  // of one pellet to the body, or of a grenade's blast
  int bulletMaxNum = 0;
  int shrapnelNum = 0;     // pellets a shot
  float damageRadius = 0;  // their spread, in centimetres
  float shieldDamage = 0;
  int costCoin = 0, costDiamond = 0;  // of the upgrade from this level
  int throughNum = 0;                 // enemies that one pellet may pass through
  float headDamage = 0;               // multiplies `damage`
  float checkAttackRadius = 0;        // of the aim assist

  void Fields(auto&& read) {
    read("id", id)("level", level)("damage", damage)("bulletMaxNum", bulletMaxNum);
    read("shrapnelNum", shrapnelNum)("damageRadius", damageRadius)("shieldDamage", shieldDamage);
    read("costCoin", costCoin)("costDiamond", costDiamond)("throughNum", throughNum);
    read("headDamage", headDamage)("checkAttackRadius", checkAttackRadius);
  }
};

// The game ships no tables of the kinds below.

struct Item_Data {
  int id = 0;
  std::string name, classify;
  int relatedIconID = 0;

  void Fields(auto&& read) {
    read("id", id)("name", name)("classify", classify)("relatedIconID", relatedIconID);
  }
};

struct GiftData {
  int id = 0;
  std::string name, awards;

  void Fields(auto&& read) { read("id", id)("name", name)("awards", awards); }
};

struct StageProduce_Data {
  int id = 0, stageMode = 0, stars = 0, level = 0;
  std::string produces, produces2;

  void Fields(auto&& read) {
    read("id", id)("stageMode", stageMode)("stars", stars)("level", level);
    read("produces", produces)("produces2", produces2);
  }
};

struct ItemList {
  int id = 0;
  std::string name;
  int minNum = 0, maxNum = 0;
  float achiveRate = 0;
};

}  // namespace data
