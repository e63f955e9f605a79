/*
 * Builds a pool for each prefab path in a text list and serves copies from those pools. init fills
 * the targets, and Spawn looks a template up among them. Until init has run, Spawn finds no target
 * there and makes plain copies.
 */
#include "framework/pools/resource_pool.h"

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "framework/singleton.h"

namespace framework {

using namespace engine;

ResourcePool& ResourcePool::Instance() { return FindOrCreate(_instance, "ResourcePool"); }

void ResourcePool::OnCreate() {
  if (isKeepAcrossScenes) object().KeepAcrossScenes();
}

std::vector<std::string> ResourcePool::GetListFile() {
  std::string text = ReadText("PrefabName");
  // A carriage return becomes a line break too, so "a\r\nb" turns into "a\n\nb"; the empty name
  // this leaves between the two is erased below.
  std::ranges::replace(text, '\r', '\n');
  std::vector<std::string> prefabNames = SplitLines(text);
  std::erase(prefabNames, "");
  return prefabNames;
}

void ResourcePool::init() {
  targets.clear();
  for (const std::string& path : GetListFile()) {
    TargetClass target;
    target.Obj = Template::Find("Prefab/" + path);
    if (!target.Obj) throw Error("PrefabName lists \"{}\", which is no template", path);
    if (FindTarget(target.Obj)) {
      throw Error("PrefabName lists two templates called {}", MethodExtension::GetSubString(path, "/"));
    }
    target.spawnParentTF = object().AddChild(path);
    targets.push_back(std::move(target));
  }
}

Object& ResourcePool::Spawn(const Template& obj, Vec3 position, Quat rotation, Object* parentTF) {
  PoolTarget* target = FindTarget(obj);
  return target ? target->GetSpawn(position, rotation, parentTF, true)
                : obj.Instantiate(position, rotation, parentTF);
}

}  // namespace framework
