/*
 * Copies an object's transform and its renderers' lightmap values into a record and back. Entries
 * carry no names and are matched to renderers by order alone. A template whose active renderers
 * are added, removed or reordered after recording would therefore give light to the wrong ones.
 */
#include "battle/scenery/record_data.h"

namespace battle {

using namespace engine;

RecordData RecordUtil::Serialized(Object& object, int prefabId) {
  RecordData record{prefabId, object.Position(), object.LocalScale(), object.Rotation()};
  for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) {
    record.childData.push_back(SerializedChild(*renderer));
  }
  return record;
}

RecordDataChild RecordUtil::SerializedChild(const MeshRenderer& renderer) {
  return {{renderer.lightmapScaleOffset, renderer.lightmapIndex}};
}

void RecordUtil::Deserialize(Object& object, const RecordData& record) {
  object.SetPosition(record.position);
  object.SetRotation(record.rotation);
  object.SetLocalScale(record.localScale);
  const auto renderers = object.GetAllInChildren<MeshRenderer>();
  // The shorter list ends the loop: with two renderers and three entries, the third entry is
  // ignored.
  for (size_t i = 0; i < std::min(renderers.size(), record.childData.size()); ++i) {
    DeserializeChild(*renderers[i], record.childData[i]);
  }
}

void RecordUtil::DeserializeChild(MeshRenderer& renderer, const RecordDataChild& child) {
  renderer.lightmapIndex = child.lightmap.lightmapIndex;
  renderer.lightmapScaleOffset = child.lightmap.lightmapTilingOffset;
}

}  // namespace battle
