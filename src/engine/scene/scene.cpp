/*
 * Keeps the scene builders by name and swaps scenes, either at once or after a countdown that
 * `AdvanceLoad` moves on. `Load` only records the request.
 */
#include "engine/scene/scene.h"

#include <unordered_map>

#include "engine/core/error.h"
#include "engine/core/store.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

constexpr int kLoadSteps = 3;

struct Scenes {
  std::unordered_map<std::string, Scene::Builder> builders;
  std::string current;
  std::string next;
  int stepsToLoad = 0;
};

const Scene::Builder& BuilderOf(const std::string& name) {
  const auto& builders = Service<Scenes>().builders;
  const auto found = builders.find(name);
  if (found == builders.end()) throw Error("there is no scene \"{}\"", name);
  return found->second;
}

}  // namespace

void Scene::Register(const std::string& name, Builder build) {
  Service<Scenes>().builders[name] = std::move(build);
}

void Scene::Load(const std::string& name) {
  // Called for its throw: an unknown name fails here, before a pending load is changed.
  BuilderOf(name);
  auto& scenes = Service<Scenes>();
  scenes.next = name;
  scenes.stepsToLoad = kLoadSteps;
}

void Scene::LoadNow(const std::string& name) {
  const Builder& build = BuilderOf(name);
  // Set before the builder runs, so it already sees the new name.
  Service<Scenes>().current = name;
  SceneGraph::Get().ReplaceScene(build);
  Store::Sync();
}

bool Scene::IsLoading() { return Service<Scenes>().stepsToLoad > 0; }

const std::string& Scene::Current() { return Service<Scenes>().current; }

int Scene::ObjectCount() { return SceneGraph::Get().ObjectCount(); }

void Scene::AdvanceLoad() {
  auto& scenes = Service<Scenes>();
  // The third call after `Load` builds the scene. The name is copied because a `Load` during
  // building overwrites `next`.
  if (scenes.stepsToLoad > 0 && --scenes.stepsToLoad == 0) LoadNow(std::string(scenes.next));
}

}  // namespace engine
