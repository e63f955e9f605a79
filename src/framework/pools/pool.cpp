/*
 * Hands out copies of its targets and takes them back. Each target gets a child object as the
 * holder of its idle copies, and its copies are signed with that holder, which is how
 * `SetRecycleOrDestroy` finds the way back without knowing the pool.
 */
#include "framework/pools/pool.h"

#include "engine/ui/rect.h"

namespace framework {

using namespace engine;

void Pool::AddTarget(Template obj, int preSpawnNum) {
  Target& target = targets.emplace_back();
  target.Obj = std::move(obj);
  target.preSpawnNum = preSpawnNum;
}

void Pool::OnCreate() {
  isRectTransform = object().Get<Rect>() != nullptr;
  for (Target& target : targets) {
    target.spawnParentTF = object().AddChild(target.Obj.Name());
    target.isRTF = isRectTransform;
    target.isSigned = true;
  }
}

void Pool::OnStart() {
  if (isKeepAcrossScenes) object().KeepAcrossScenes();
  Start(StartPreSpawn(preSpawnDelaytime));
}

Object& Pool::SetSpawn(const Template& obj, Vec3 position, Quat rotation, Object* parentTF, bool isAutoShow) {
  if (Target* target = FindTarget(obj)) return target->GetSpawn(position, rotation, parentTF, isAutoShow);
  // Created inactive, so that it has its place and parent before it is first shown.
  Object& copy = obj.Instantiate(nullptr, [](Object& root) { root.SetActive(false); });
  copy.SetLocalPose(position, rotation, copy.LocalScale());
  copy.SetParent(parentTF, !isRectTransform);
  copy.SetActive(isAutoShow);
  return copy;
}

void Pool::SetRecycleOrDestroy(Object& obj) {
  const auto* sign = obj.Get<PoolSign>();
  if (!sign || !sign->spawnParentTF) return obj.Destroy();
  // Hiding an active copy also makes its `PoolSign` restore the scale, ready for the next use.
  obj.SetActive(false);
  if (obj.Parent() != sign->spawnParentTF.Get()) obj.SetParent(sign->spawnParentTF.Get(), false);
}

}  // namespace framework
