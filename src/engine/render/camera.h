// Points of view. Of the enabled cameras the one with the greatest depth fills the screen, under the
// canvas: a scripted shot takes over by being shown. Models among the menus need a CanvasStage.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// Looks along its object's forward direction.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // degrees, vertical
  float nearPlane = 0.1f;  // metres
  float farPlane = 300;
  int depth = 0;

  // The camera that fills the screen now; empty when there is none.
  static Ref<Camera> Current();

  // x and y run from 0 to 1 across the screen, from its bottom left. z is metres ahead of the
  // camera, negative behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  // The same with x and y in pixels.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  // From world space to the camera's own, whatever its object's scale.
  Mat4 ViewMatrix() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Everything at and below its object is drawn over the scenery with a field of view of its own, so
// a gun in the hand neither sinks into walls nor swells when the camera zooms.
class FirstPersonView : public Component {
 public:
  Ref<Camera> camera;  // when set, nothing shows while another camera has taken over
  float fieldOfView = 50;

  // The world point that shows at the same pixel as `point` on the gun, and is as far ahead: where
  // a tracer or a shell must start to be seen leaving the gun.
  Vec3 ToWorld(Vec3 point) const;
};

}  // namespace engine
