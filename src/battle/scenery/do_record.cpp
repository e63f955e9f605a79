/*
 * Turns records back into scenery below the loader's object, finding each template's path in a
 * table of identifiers. Creation starts a routine that handles one identifier a step and strikes a
 * record off the list once its object stands. The methods for tools use the same rebuilding in a
 * single pass, and can also turn objects into records again. A record whose identifier has no name
 * produces no object, and each caller decides whether it stays in the list.
 */
#include "battle/scenery/do_record.h"

#include <set>

#include "battle/scenery/combine_meshes.h"
#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/service.h"
#include "engine/scene/template.h"

namespace battle {

using namespace engine;

DoRecordConfig& DoRecordConfig::getInstance() { return Service<DoRecordConfig>(); }

// A line such as "7,trees/pine" maps 7 to "trees/pine". When an identifier appears twice the first
// line wins, because `emplace` leaves an existing entry alone, and text after a second comma is
// ignored.
DoRecordConfig::DoRecordConfig() {
  for (const std::string& line : SplitLines(ReadText("SceneModel"))) {
    const std::vector<std::string> parts = Split(line, ',');
    const auto id = parts.size() < 2 ? std::nullopt : ParseNumber<int>(parts[0]);
    if (!id) throw Error("SceneModel: \"{}\" is not an identifier, a comma and a name", line);
    mapConfig.emplace(*id, parts[1]);
  }
}

std::string DoRecordConfig::GetPrefabName(int index) const {
  const auto found = mapConfig.find(index);
  return found == mapConfig.end() ? "" : found->second;
}

void DoRecord::OnCreate() {
  Instance = this;
  loading = Start(LoadByStep());
}

// Failed records stay in the list, so without `tried` the loop would pick them for ever. For
// identifiers 3, 5, 3 the first step builds both 3s and the second builds the 5.
Routine DoRecord::LoadByStep() {
  std::set<int> tried;
  const auto isNew = [&tried](const RecordData& record) { return !tried.contains(record.prefabId); };
  while (std::ranges::any_of(recordDataList, isNew)) {
    const int prefabId = std::ranges::find_if(recordDataList, isNew)->prefabId;
    tried.insert(prefabId);
    InstantiatePrefab(prefabId);
    co_await NextStep();
  }
}

void DoRecord::InstantiatePrefab(int prefabId) {
  // Backwards, so that erasing an entry moves only those already visited.
  for (int i = GetRemainCount() - 1; i >= 0; --i) {
    if (recordDataList[i].prefabId != prefabId) continue;
    if (Rebuild(recordDataList[i])) {
      recordDataList.erase(recordDataList.begin() + i);
    } else {
      Log::Error(fmt::format("___error prefabId = {}", prefabId));
    }
  }
}

// The name is looked up before anything is created, so a null result leaves the scene unchanged.
Object* DoRecord::Rebuild(const RecordData& record) const {
  const std::string name = DoRecordConfig::getInstance().GetPrefabName(record.prefabId);
  if (name.empty()) return nullptr;
  Object& copy = Template::Load(name).Instantiate(&object());
  Ref(copy.Get<RecordInfo>())->Deserialize(record);
  return &copy;
}

// Parents come first in the list, so going through it in reverse records and destroys a nested
// object before its parent would take it along. The parent's record then holds no light for the
// nested one's renderers.
void DoRecord::SerializeObjects() {
  const auto recorded = object().GetAllInChildren<RecordInfo>();
  for (const auto& info : recorded | std::views::reverse) {
    recordDataList.push_back(info->Serialized());
    info->object().DestroyNow();
  }
}

void DoRecord::DeserializeObjects() {
  // The list is emptied up front. Unlike in `InstantiatePrefab`, a record without a name is logged
  // and dropped.
  for (const RecordData& record : std::exchange(recordDataList, {})) {
    if (!Rebuild(record)) Log::Info(std::to_string(record.prefabId));
  }
}

void DoRecord::DeserializeObjectsAndUseCombineMeshes() {
  std::map<int, Ref<CombineMeshes>> groups;
  for (int i = GetRemainCount() - 1; i >= 0; --i) {
    Object* copy = Rebuild(recordDataList[i]);
    if (!copy) continue;
    const int prefabId = recordDataList[i].prefabId;
    recordDataList.erase(recordDataList.begin() + i);

    const auto* renderer = copy->Get<MeshRenderer>();
    // Only a lone object with at most one material can join a group, because the merged mesh takes
    // over one part's materials. Other copies stay as they are.
    if (copy->ChildCount() > 0 || !renderer || renderer->materials.size() >= 2) continue;
    Ref<CombineMeshes>& group = groups[prefabId];
    if (!group) group = object().AddChild("combineMeshes_" + copy->name).Add<CombineMeshes>();
    copy->SetParent(&group->object());
  }
  // Merging waits until every copy has its group, since `Combine` takes just the parts it finds at
  // that moment. The materials are fetched before it destroys them.
  for (const auto& group : std::views::values(groups)) {
    group->GetChildMaterial();
    group->Combine();
  }
}

}  // namespace battle
