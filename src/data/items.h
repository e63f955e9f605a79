// Item identifiers, and the stored count of each, to which kill drops add.
#pragma once

#include "framework/panels/ui_type.h"

namespace data {

enum class ItemIdEnum {
  ZuanShi = 1,  // diamonds
  JinBi = 2,    // gold
  LYX = 7,
  ShopVideoJinBi = 19,
  ShopVideoZuanShi = 20,
  Exp = 21,
  DoubleExpBag = 22,
  gunAk = 30,
  gunAWN,
  gunHK416,
  gunM12,
  gunM249,
  gunMK23,
  gunSCAR,
  gunStr95,
  gunUMP45,
  gunUTS,
  gunUZI,
  gunENFILD,
  gunQBZ95,
  gunSPAS,
  gunM500,
  FreeDismond3 = 55,
};

// Adds to a count or a currency, which stops at the ends of the integer range instead of overflowing.
void AddCapped(int& count, int amount);

// The counts live only in the store, and every change is flushed.
class ItemManager {
 public:
  static ItemManager& Instance();

  int GetItem(ItemIdEnum itemId) const;
  bool DealChangeItem(int itemId, int nums);  // false, and no change, when the count would be negative
  void AddItem(ItemIdEnum itemId, int num) { DealChangeItem(static_cast<int>(itemId), num); }
  bool UseItem(ItemIdEnum itemId, int num) { return DealChangeItem(static_cast<int>(itemId), -num); }
};

// The game's side of the counts.
class Payment {
 public:
  static Payment& Instance();

  void AddItem(ItemIdEnum itemId, int num) { ItemManager::Instance().AddItem(itemId, num); }
  int GetItem(ItemIdEnum itemId) const { return ItemManager::Instance().GetItem(itemId); }
  bool UseItem(ItemIdEnum itemId, int num, ItemIdEnum forItemId, framework::EnumUIType panelType);
  void ExitGame();
};

}  // namespace data
