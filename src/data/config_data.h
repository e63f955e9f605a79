// The hero, monster and gun tables, read once and looked up by id and then by level:
//
//   ConfigData::Instance().gunConfigData[gunId][gunLevel].damage
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config_records.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"

namespace data {

// Values by number. Asking for one that is not there throws `engine::Error`, naming the table and the row.
template <typename Value>
struct Rows {
  std::string description;  // "ConfigData/Gun_Data.xml has no id"
  std::map<int, Value> rows;

  const Value& operator[](int key) const {
    const auto found = rows.find(key);
    if (found == rows.end()) throw engine::Error("{} {}", description, key);
    return found->second;
  }

  bool Has(int key) const { return rows.contains(key); }

  // Of a table that is not empty.
  int Lowest() const { return rows.begin()->first; }
  int Highest() const { return rows.rbegin()->first; }
  int Nearest(int key) const { return rows.lower_bound(std::min(key, Highest()))->first; }
};

template <typename Record>
using Table = Rows<Rows<Record>>;

class ConfigData : public engine::Component {
 public:
  Table<Hero_Data> roleConfigData;
  Table<Monster_Data> enemyConfigdata;
  Table<Gun_Data> gunConfigData;

  static ConfigData& Instance();

  void loadConfigData();

  // By id and level; the first record of a pair wins.
  static Table<Hero_Data> GetRoleDicConfig(const std::vector<Hero_Data>& records);
  static Table<Monster_Data> GetEnemyDicConf(const std::vector<Monster_Data>& records);
  static Table<Gun_Data> GetEquipDicConfig(const std::vector<Gun_Data>& records);
  static Table<StageProduce_Data> GetStageProduceDicConf(const std::vector<StageProduce_Data>& records);

  // By id, which must not repeat.
  static Rows<Item_Data> GetItemDicConfig(const std::vector<Item_Data>& records);
  static Rows<GiftData> GetGiftDicConfig(const std::vector<GiftData>& records);

  // "id,name,min,max,rate", entries separated by ";".
  static std::vector<ItemList> GetItemList(const std::string& s);

  // A comma-separated table whose lines end in a carriage return: its rows by their first cell, each with
  // its other cells by their column's header.
  static std::map<std::string, std::map<std::string, std::string>> ReadTxt(const std::string& path);

 private:
  void OnCreate() override;

  static inline engine::Ref<ConfigData> _instance;
};

}  // namespace data
