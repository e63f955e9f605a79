// The readers of tables, of the publisher's texts and of the save.
#include <cstdlib>

#include "data/config_records.h"
#include "data/read_xml.h"
#include "engine/core/save_file.h"
#include "engine/world.h"
#include "fuzz/scratch.h"
#include "sdk/parsing.h"

namespace fuzz {

void Table(Bytes bytes) {
  const engine::World world({.assets = WriteAlone("text/fuzz.xml", bytes)});
  Refusing([] { data::ReadXML<data::Hero_Data>::ReadElements("fuzz"); });
  Refusing([] { data::ReadXML<data::Monster_Data>::ReadElements("fuzz"); });
  Refusing([] { data::ReadXML<data::Gun_Data>::ReadElements("fuzz"); });
}

void PublisherJson(Bytes bytes) {
  const sdk::Json json = sdk::ParseJson(std::string(AsText(bytes)));
  sdk::AsText(json);
  sdk::AsText(sdk::Member(json, "param"));
}

// A save that loads but then refuses every write would lose all the progress made from then on.
void Save(Bytes bytes) {
  const std::filesystem::path file = WriteAlone("save.db", bytes) / "save.db";
  Refusing([&] {
    engine::SaveFile save(file);
    engine::StoredValues values = save.Load();
    values["fuzz"] = 1;
    if (!save.Write(values, {"fuzz"}).empty()) std::abort();
  });
}

}  // namespace fuzz
