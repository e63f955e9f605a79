/*
 * Works out which life callbacks a component is owed by comparing its flags with its object's
 * activity. `SetEnabled`, `End` and the object's own changes lead to `CatchUp`.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_graph.h"

namespace engine {

void ReportFailure(const Object& where, const std::exception& failure) {
  Log::Failure(where.Path(), failure.what());
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  CatchUp();
}

void Component::Remove() { SceneGraph::Get().RemoveLater(*this); }

void Component::Call(void (Component::*callback)()) {
  Guarded(*object_, [&] { (this->*callback)(); });
}

void Component::CatchUp() {
  if (!created_ && !ended_ && object_->IsActiveInScene()) {
    created_ = true;
    Call(&Component::OnCreate);
  }
  const bool shouldRun = enabled_ && !ended_ && object_->IsActiveInScene();
  if (shouldRun == running_) return;
  // Stored before the callback, so a nested `CatchUp` from inside `OnEnable` or `OnDisable` does
  // not repeat it.
  running_ = shouldRun;
  if (running_) SceneGraph::Get().List(*this);
  Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
  // Set before `CatchUp`, which then sends the owed `OnDisable`.
  if (std::exchange(ended_, true)) return;
  CatchUp();
  if (created_) Call(&Component::OnDestroy);
}

}  // namespace engine
