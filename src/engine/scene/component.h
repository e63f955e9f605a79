// A piece of behaviour or data on an object. The engine calls it back through the object's life.
#pragma once

#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;

class Component : public Referable {
 public:
  virtual ~Component() = default;

  // Valid from `Object::Add` on, so not yet in the constructor.
  Object& object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Enabled on an object that is active in the scene: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running_; }

  // Hosts a routine and runs its first slice. On a hidden object nothing starts.
  RoutineHandle Start(Routine routine) { return internal::StartRoutine(*this, std::move(routine)); }
  void StopRoutines() { internal::StopRoutines(*this); }

  // Takes the component off its object at the end of the step.
  void Remove();

 protected:
  // Once, when the object is first active, enabled or not; then `OnEnable`. Both run inside the call that
  // activates, parents first.
  virtual void OnCreate() {}
  virtual void OnEnable() {}

  // Once, before the first `OnUpdate`, when the step next comes to starting components.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}

  // Another collider entered a trigger of this object, or this object entered that trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  // A text sent with `Object::SendMessage`. Returns whether the component knows the method.
  virtual bool OnMessage(std::string_view /*method*/, std::string_view /*text*/) { return false; }

  // Each drawn frame in editor runs: the place for debug lines. It must not change the game.
  virtual void OnDrawDebug() {}

  virtual void OnDisable() {}

  // After `OnDisable`, if `OnCreate` has run. The object and its family are still whole.
  virtual void OnDestroy() {}

  // The program is ending; every object is still there.
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class SceneGraph;

  // Runs whichever of the creating, enabling and disabling callbacks are owed.
  void CatchUp();
  void End();
  void Call(void (Component::*callback)());

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool listed_ = false;  // in the scene graph's list of running components
  bool ended_ = false;
};

}  // namespace engine
