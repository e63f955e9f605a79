/*
 * Finds or makes idle copies of a template, and fills the pools in advance over several frames.
 * `GetSpawn` asks `GetHideTF` for a copy, which reuses a slot or adds one; every new copy comes
 * from `FixMissObj`, hidden and under its holder.
 */
#include "framework/pools/pool_target.h"

#include <fmt/format.h>

#include <algorithm>

namespace framework {

using namespace engine;

Object& PoolTarget::GetSpawn(Vec3 position, Quat rotation, Object* parentTF, bool isAutoShow) {
  Object& copy = GetHideTF();
  copy.SetActive(false);  // it may be idle only because its last parent is hidden
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  if (parentTF || copy.Parent() != spawnParentTF.Get())
    SetParent(copy, parentTF ? *parentTF : *spawnParentTF);
  copy.SetActive(isAutoShow);
  return copy;
}

Object& PoolTarget::GetHideTF() {
  for (int passed = 0; passed < CopyCount(); ++passed) {
    // Starts after the last copy given out and wraps round: with 5 copies and `curI` 4 it tries 4,
    // 0, 1, 2, 3. The `min` is needed because `SetHideAll` can shorten the list below `curI`.
    const int index = (std::min(curI, CopyCount()) + passed) % CopyCount();
    const Ref<Object> copy = spawnObjs[index];
    // A slot whose copy was destroyed counts as idle and is filled again at the same index.
    if (copy && copy->IsActiveInScene()) continue;
    curI = index + 1;
    return copy ? *copy : FixMissObj(index);
  }
  curI = 0;
  return SetAddObj();
}

Object& PoolTarget::SetAddObj() {
  spawnObjs.emplace_back();
  return FixMissObj(CopyCount() - 1);
}

Object& PoolTarget::FixMissObj(int SpawnObjsI) {
  Object& copy = Obj.Instantiate(nullptr, [](Object& root) { root.SetActive(false); });
  copy.name += fmt::format(" {}", SpawnObjsI);
  if (isSigned) {
    auto& sign = copy.Add<PoolSign>();
    sign.spawnParentTF = spawnParentTF;
    // Noted before `SetParent`, which may change the local scale when it keeps the place in the
    // world.
    sign.localScale = copy.LocalScale();
  }
  SetParent(copy, *spawnParentTF);
  spawnObjs.at(SpawnObjsI) = copy;
  return copy;
}

void PoolTarget::SetParent(Object& selfTF, Object& parentTF) const { selfTF.SetParent(&parentTF, !isRTF); }

void PoolTarget::SetHideAll() {
  std::erase(spawnObjs, nullptr);
  // Walks a copy of the list, because hiding runs components' `OnDisable`, which could change the
  // list.
  for (const auto& copy : std::vector(spawnObjs)) {
    if (copy) copy->SetActive(false);
  }
}

void PoolBase::SetHideAll() {
  for (PoolTarget& target : targets) target.SetHideAll();
}

Routine PoolBase::StartPreSpawn(float delayTime) {
  co_await Seconds(delayTime);
  isPreSpawn = true;
}

void PoolBase::OnUpdate() {
  // Moving on to the next target uses up a step too: at one step a frame, a target that wants 2
  // copies takes three frames. Copies already made on demand count towards the number.
  for (int step = 0; isPreSpawn && step < preSpawnNumWithFrame && curPreSpawnTargetsI < targets.size();
       ++step) {
    PoolTarget& target = targets[curPreSpawnTargetsI];
    if (target.CopyCount() < target.preSpawnNum) {
      target.SetAddObj();
    } else {
      ++curPreSpawnTargetsI;
    }
  }
}

PoolTarget* PoolBase::FindTarget(const Template& obj) {
  // Matched by name, so of two targets with the same template name the first serves both.
  const auto found = std::ranges::find(
      targets, obj.Name(), [](const PoolTarget& target) -> const std::string& { return target.Obj.Name(); });
  return found == targets.end() ? nullptr : &*found;
}

}  // namespace framework
