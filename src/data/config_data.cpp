/*
 * Turns records read from XML into tables by id, or by id and level, and parses two text formats.
 * On creation the component is kept across scenes and loads the hero, monster and gun tables; the
 * other builders work on records that their caller has read. A builder also stores the start of
 * the message that `Rows` completes with the key when a lookup fails. Repeated keys are treated
 * differently: a flat table refuses them, a levelled one does not.
 */
#include "data/config_data.h"

#include "data/const_data.h"
#include "data/read_xml.h"
#include "engine/assets/files.h"
#include "engine/core/parse.h"
#include "framework/singleton.h"

namespace data {
namespace {

template <typename Record>
Table<Record> ByIdAndLevel(const std::vector<Record>& records, const char* path) {
  // A failed lookup appends the key to this text. Asking for level 9 of gun 3, when gun 3 has no
  // such level, reports "ConfigData/Gun_Data.xml has no record with id 3 and level 9".
  Table<Record> table{fmt::format("{}.xml has no record with id", path)};
  for (const Record& record : records) {
    // Creates the level table when an id first appears and finds it again for later records, so
    // the records of one id need not stand together.
    Rows<Record>& levels = table.rows[record.id];
    levels.description = fmt::format("{}.xml has no record with id {} and level", path, record.id);
    // `try_emplace` leaves an existing entry untouched, where an assignment would let the last
    // record win.
    levels.rows.try_emplace(record.level, record);
  }
  return table;
}

template <typename Record>
Rows<Record> ById(const std::vector<Record>& records, const char* path) {
  Rows<Record> table{fmt::format("{}.xml has no record with id", path)};
  for (const Record& record : records) {
    // The second part of the result is false when the id was already there.
    if (!table.rows.try_emplace(record.id, record).second) {
      throw engine::Error("{}.xml has two records with id {}", path, record.id);
    }
  }
  return table;
}

// Lines split at the carriage return still begin with the newline that followed it, which would
// end up in the first cell. Spaces go everywhere, also inside a cell: "Big Gun, 5" gives "BigGun"
// and "5".
std::vector<std::string> Cells(std::string line) {
  std::erase_if(line, [](char letter) { return letter == '\n' || letter == ' '; });
  return engine::Split(line, ',');
}

}  // namespace

ConfigData& ConfigData::Instance() { return framework::FindOrCreate(_instance, "ConfigData"); }

void ConfigData::OnCreate() {
  object().KeepAcrossScenes();
  loadConfigData();
}

// Each table is replaced as a whole, so references into the tables taken before another call must
// not be used after it.
void ConfigData::loadConfigData() {
  roleConfigData = GetRoleDicConfig(ReadXML<Hero_Data>::ReadElements(ConstData::RoleCofigDataPath));
  enemyConfigdata = GetEnemyDicConf(ReadXML<Monster_Data>::ReadElements(ConstData::EnemyCofigDataPath));
  gunConfigData = GetEquipDicConfig(ReadXML<Gun_Data>::ReadElements(ConstData::GunCofigDataPath));
}

Table<Hero_Data> ConfigData::GetRoleDicConfig(const std::vector<Hero_Data>& records) {
  return ByIdAndLevel(records, ConstData::RoleCofigDataPath);
}

Table<Monster_Data> ConfigData::GetEnemyDicConf(const std::vector<Monster_Data>& records) {
  return ByIdAndLevel(records, ConstData::EnemyCofigDataPath);
}

Table<Gun_Data> ConfigData::GetEquipDicConfig(const std::vector<Gun_Data>& records) {
  return ByIdAndLevel(records, ConstData::GunCofigDataPath);
}

Table<StageProduce_Data> ConfigData::GetStageProduceDicConf(const std::vector<StageProduce_Data>& records) {
  return ByIdAndLevel(records, ConstData::StageProduceCofigDataPath);
}

Rows<Item_Data> ConfigData::GetItemDicConfig(const std::vector<Item_Data>& records) {
  return ById(records, ConstData::ItemCofigDataPath);
}

Rows<GiftData> ConfigData::GetGiftDicConfig(const std::vector<GiftData>& records) {
  return ById(records, ConstData::GiftCofigDataPath);
}

std::vector<ItemList> ConfigData::GetItemList(const std::string& s) {
  using engine::ParseNumber;
  std::vector<ItemList> items;
  for (const std::string& entry : engine::Split(s, ';')) {
    std::vector<std::string> fields = engine::Split(entry, ',');
    // Pads a short entry with empty strings, so that the indices up to 4 exist, and drops fields
    // after the fifth.
    fields.resize(5);
    const auto id = ParseNumber<int>(fields[0]), min = ParseNumber<int>(fields[2]),
               max = ParseNumber<int>(fields[3]);
    const auto rate = ParseNumber<float>(fields[4]);
    // The four numbers must parse, while the name is taken as it stands. "7,Medkit,1,3,0.5"
    // becomes id 7, "Medkit", 1 to 3, rate 0.5.
    if (!id || !min || !max || !rate) throw engine::Error("\"{}\" is not \"id,name,min,max,rate\"", entry);
    items.push_back({*id, fields[1], *min, *max, *rate});
  }
  return items;
}

std::map<std::string, std::map<std::string, std::string>> ConfigData::ReadTxt(const std::string& path) {
  const std::vector<std::string> lines = engine::Split(engine::ReadText(path), '\r');
  const std::vector<std::string> header = Cells(lines.front());
  std::map<std::string, std::map<std::string, std::string>> table;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> row = Cells(lines[line]);
    // A blank line, such as the one left after the last carriage return, comes out as a single
    // empty cell.
    if (row.size() == 1 && row[0].empty()) continue;
    if (row.size() < header.size()) throw engine::Error("{}.txt:{}: the row is too short", path, line + 1);
    // With the header "id,hp", the row "3,50" is stored as table["3"]["hp"] = "50". A later row
    // with the same first cell overwrites the earlier one's values.
    auto& cells = table[row[0]];
    for (std::size_t column = 1; column < header.size(); ++column) cells[header[column]] = row[column];
  }
  return table;
}

}  // namespace data
