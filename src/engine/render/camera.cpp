/*
 * Keeps a list of the enabled cameras, picks the current one from it and converts points between
 * world, viewport and pixels. Both viewport conversions scale by HalfView times the distance
 * ahead, so one undoes the other; the screen versions add only the picture's size.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/service.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

struct RunningCameras {
  std::vector<Ref<Camera>> list;
};

// Half of the width and height that is seen one metre ahead.
Vec2 HalfView(float fieldOfView) {
  return Vec2(Screen::Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace

void Camera::OnEnable() { Service<RunningCameras>().list.emplace_back(this); }

void Camera::OnDisable() {
  std::erase_if(Service<RunningCameras>().list, [this](Ref<Camera> other) { return other.Get() == this; });
}

Ref<Camera> Camera::Current() {
  Ref<Camera> current;
  for (const Ref<Camera>& camera : Service<RunningCameras>().list) {
    // At equal depth the camera enabled last wins.
    if (!current || camera->depth >= current->depth) current = camera;
  }
  return current;
}

Mat4 Camera::ViewMatrix() const {
  return glm::inverse(ComposeMatrix(object().Position(), object().Rotation(), kOne));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::inverse(object().Rotation()) * (point - object().Position());
  // A point level with the camera has no place on the screen, and the division below would be by
  // zero.
  if (seen.z == 0) return kZero;
  // With a field of view of 90 degrees, a point 2 m ahead and 2 m up gives y = 2 / (1 * 2 * 2) +
  // 0.5 = 1, the top edge.
  return {Vec2(seen) / (HalfView(fieldOfView) * seen.z * 2.f) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) - 0.5f) * HalfView(fieldOfView) * point.z * 2.f, point.z);
  return object().Position() + object().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::Size(), 1)); }

Vec3 FirstPersonView::ToWorld(Vec3 point) const {
  const Ref<Camera> eye = camera ? camera : Camera::Current();
  if (!eye) return point;
  const Vec3 viewport = eye->WorldToViewport(point);
  // If the camera's half view is 1 and the gun's 0.5, zoom is 2, and a point at 0.6 moves to 0.7.
  const Vec2 zoom = HalfView(eye->fieldOfView) / HalfView(fieldOfView);
  return eye->ViewportToWorld({(Vec2(viewport) - 0.5f) * zoom + 0.5f, viewport.z});
}

}  // namespace engine
