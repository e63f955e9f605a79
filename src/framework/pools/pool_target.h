// One template's copies in a pool. A copy is idle while it is inactive; the list grows when all are busy.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace framework {

// Marks a copy of a `Pool`, so that it can be given back, and gives it its scale again when it is hidden.
class PoolSign : public engine::Component {
 public:
  engine::Ref<engine::Object> spawnParentTF;
  engine::Vec3 localScale{1};

 private:
  void OnDisable() override { object().SetLocalScale(localScale); }
};

class PoolTarget {
 public:
  engine::Template Obj;
  int preSpawnNum = 2;                        // copies to make in advance
  engine::Ref<engine::Object> spawnParentTF;  // the holder of the idle copies
  bool isRTF = false;                         // canvas objects keep their local place when they change parent
  bool isSigned = false;                      // copies get a `PoolSign`

  // An idle copy at that place, under `parentTF` or else its holder. A new copy gets its `OnCreate` when it
  // is first shown.
  engine::Object& GetSpawn(engine::Vec3 position, engine::Quat rotation, engine::Object* parentTF,
                           bool isAutoShow);

  // The search goes on from where the last one stopped.
  engine::Object& GetHideTF();
  engine::Object& SetAddObj();
  engine::Object& FixMissObj(int SpawnObjsI);
  void SetParent(engine::Object& selfTF, engine::Object& parentTF) const;
  void SetHideAll();

  int CopyCount() const { return static_cast<int>(spawnObjs.size()); }

 private:
  std::vector<engine::Ref<engine::Object>> spawnObjs;
  int curI = 0;
};

// What both pools share: their targets by template name, and making copies in advance.
class PoolBase : public engine::Component {
 public:
  std::vector<PoolTarget> targets;
  bool isKeepAcrossScenes = true;
  int preSpawnNumWithFrame = 1;
  float preSpawnDelaytime = 0;

  void SetHideAll();
  engine::Routine StartPreSpawn(float delayTime);

 protected:
  void OnUpdate() override;
  PoolTarget* FindTarget(const engine::Template& obj);  // null when it is not pooled here

 private:
  bool isPreSpawn = false;
  std::size_t curPreSpawnTargetsI = 0;
};

}  // namespace framework
