// Scenery kept as records instead of objects: what it is, where it stands, and its baked light.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace battle {

struct LightmapData {
  engine::Vec4 lightmapTilingOffset{1, 1, 0, 0};  // scale in x and y, offset in z and w
  int lightmapIndex = -1;                         // -1: none
};

struct RecordDataChild {
  LightmapData lightmap;
};

struct RecordData {
  int prefabId = 0;  // a key of the text "SceneModel"
  engine::Vec3 position{0};
  engine::Vec3 localScale{1};
  engine::Quat rotation{1, 0, 0, 0};
  std::vector<RecordDataChild> childData{};  // one for each active renderer, parents first
};

struct RecordUtil {
  static RecordData Serialized(engine::Object& object, int prefabId);
  static RecordDataChild SerializedChild(const engine::MeshRenderer& renderer);

  // Renderers beyond the record's entries keep their own light.
  static void Deserialize(engine::Object& object, const RecordData& record);
  static void DeserializeChild(engine::MeshRenderer& renderer, const RecordDataChild& child);
};

// On the root of every template that can be recorded.
class RecordInfo : public engine::Component {
 public:
  int prefabId = 0;

  RecordData Serialized() const { return RecordUtil::Serialized(object(), prefabId); }
  void Deserialize(const RecordData& record) const { RecordUtil::Deserialize(object(), record); }
};

}  // namespace battle
