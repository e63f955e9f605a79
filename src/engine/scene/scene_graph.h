// Owns every object, and runs the components' phases of the step. For the engine's own use.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace engine {

class SceneGraph {
 public:
  static SceneGraph& Get() { return Service<SceneGraph>(); }

  SceneGraph();

  Object& Root() { return root_; }

  // Never active: what is built under it gets no callback until it moves into the scene.
  Object& Workshop() { return workshop_; }

  int ObjectCount();

  void List(Component& running);
  void StartComponents();
  void UpdateComponents() { CallStarted(&Component::OnUpdate); }
  void LateUpdateComponents() { CallStarted(&Component::OnLateUpdate); }
  void DrawDebug() { CallStarted(&Component::OnDrawDebug); }

  void DestroyLater(Object& object, float seconds);
  void RemoveLater(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyNow(Object& object);

  // Carries out the destructions that are due and frees what has been destroyed.
  void FinishDestructions();

  // Destroys all but the kept objects, lets `build` fill an inactive object, and moves its children to the
  // top of the scene, all at once.
  void ReplaceScene(const std::function<void(Object&)>& build);

  // Calls `OnQuit`, then destroys everything.
  void Quit();

 private:
  struct Doomed {
    Ref<Object> object;
    double time;
  };

  void CallStarted(void (Component::*callback)());
  void RemoveNow(Component& component);

  Object root_{""};
  Object workshop_{""};
  Object graveyard_{""};                 // destroyed objects stay in memory until the end of the step
  std::vector<Ref<Component>> running_;  // in the order in which they were enabled
  std::vector<Doomed> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
