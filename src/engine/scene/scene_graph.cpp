/*
 * Holds the live objects in a tree and a list of running components, and moves destroyed objects
 * to a graveyard before their memory is freed. A component is listed when it runs, is started
 * once, and gets the callbacks of each step from then on. Delayed destructions wait in queues
 * until `FinishDestructions`, which carries them out and then empties the graveyard. The lists
 * hold `Ref`s that turn empty when their object goes, so entries are tested before use.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

SceneGraph::SceneGraph() { root_.activeInScene_ = true; }

int SceneGraph::ObjectCount() {
  int count = -1;  // the root is none
  root_.Visit(Among::kAll, [&count](Object&) { ++count; });
  return count;
}

void SceneGraph::List(Component& running) {
  // The flag keeps a component that is disabled and enabled again from being listed twice.
  if (!std::exchange(running.listed_, true)) running_.emplace_back(running);
}

void SceneGraph::StartComponents() {
  // The assignment in the condition also clears `listed_` on a component that has stopped, so
  // `List` can add it again later.
  std::erase_if(running_, [](const Ref<Component>& component) {
    return !component || !(component->listed_ = component->running_);
  });
  // By index and with a fixed count: a callback may list more components, which can move the
  // vector's storage. Those wait for the next call.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Component* component = running_[i].Get();
    if (!component || component->started_ || !component->running_) continue;
    component->started_ = true;
    component->Call(&Component::OnStart);
  }
}

void SceneGraph::CallStarted(void (Component::*callback)()) {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Component* component = running_[i].Get();
    if (component && component->started_ && component->running_) component->Call(callback);
  }
}

void SceneGraph::DestroyLater(Object& object, float seconds) {
  doomedObjects_.push_back({object, Time::Now() + seconds});
}

void SceneGraph::DestroyNow(Object& object) {
  // A second call, even one made by a callback of this destruction, ends here.
  if (std::exchange(object.destroyed_, true)) return;
  object.RefreshActivity();
  for (const auto& component : object.GetAllInChildren<Component>(Among::kAll)) {
    if (component) component->End();
  }
  // A second pass, so that references expire only when every component below has ended.
  object.Visit(Among::kAll, [](Object& gone) {
    gone.destroyed_ = true;
    gone.Expire();
    for (const auto& component : gone.components_) component->Expire();
  });
  object.MoveUnder(graveyard_);
}

void SceneGraph::RemoveNow(Component& component) {
  component.End();
  std::erase_if(component.object().components_, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneGraph::FinishDestructions() {
  // By index: the callbacks of one destruction may order more.
  for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
    // A copy, since the callbacks may grow the vector and move its entries.
    const Doomed doomed = doomedObjects_[i];
    if (doomed.object && doomed.time <= Time::Now() + Time::kRounding) DestroyNow(*doomed.object);
  }
  std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });
  // The queue is taken whole; removals ordered meanwhile wait for the next call.
  for (const auto& component : std::exchange(doomedComponents_, {})) {
    if (component) RemoveNow(*component);
  }
  graveyard_.children_.clear();
}

void SceneGraph::ReplaceScene(const std::function<void(Object&)>& build) {
  for (const auto& object : root_.Children()) {
    if (object && !object->kept_) DestroyNow(*object);
  }
  FinishDestructions();

  Object& scene = workshop_.AddChild("scene");
  build(scene);
  std::vector<Component*> affected;
  for (const auto& object : scene.Children()) {
    object->MoveUnder(root_);
    object->SpreadActivity(affected);
  }
  DestroyNow(scene);
  // Only now, so that the callbacks find the whole scene in place.
  for (Component* component : affected) component->CatchUp();
}

void SceneGraph::Quit() {
  for (const auto& component : root_.GetAllInChildren<Component>()) {
    if (component) component->Call(&Component::OnQuit);
  }
  // Youngest first, so that the long-lived services are there to the last.
  while (root_.ChildCount() > 0) {
    Object& youngest = root_.Child(root_.ChildCount() - 1);
    // Without this `DestroyNow` would return at once and the loop would never end.
    youngest.destroyed_ = false;  // an `Error` may have cut its destruction short
    DestroyNow(youngest);
  }
  workshop_.children_.clear();
  graveyard_.children_.clear();
}

}  // namespace engine
