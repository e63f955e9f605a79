// Rebuilds a scene's recorded scenery from templates, one identifier a step, so that no step is long.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/scenery/record_data.h"

namespace battle {

// The templates' paths by identifier, from the text "SceneModel": lines of "identifier,path".
class DoRecordConfig {
 public:
  static DoRecordConfig& getInstance();

  DoRecordConfig();

  std::string GetPrefabName(int index) const;  // empty when the identifier has none
  const std::map<int, std::string>& getConfig() const { return mapConfig; }

 private:
  std::map<int, std::string> mapConfig;
};

class DoRecord : public engine::Component {
 public:
  static inline engine::Ref<DoRecord> Instance;

  std::vector<RecordData> recordDataList;  // not yet rebuilt
  engine::RoutineHandle loading;

  // Records whose identifier has no name are reported once, and stay in the list.
  engine::Routine LoadByStep();
  void InstantiatePrefab(int prefabId);
  int GetRemainCount() const { return static_cast<int>(recordDataList.size()); }

  // ---- For tools

  void SerializeObjects();  // turns the objects below it into records
  void DeserializeObjects();
  void DeserializeObjectsAndUseCombineMeshes();  // and merges the copies of each simple template

 private:
  void OnCreate() override;

  engine::Object* Rebuild(const RecordData& record) const;  // null when its identifier has no name
};

}  // namespace battle
