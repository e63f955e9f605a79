/*
 * Takes a camera's axes, position and six clip planes from its matrices, and tests boxes against
 * those planes.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"

namespace engine {

View::View(const Mat4& viewMatrix, const Mat4& projection) : worldToClip(projection * viewMatrix) {
  const Mat4 pose = glm::inverse(viewMatrix);
  right = pose[0];
  up = pose[1];
  forward = pose[2];
  position = pose[3];
  // A point is inside while -w <= x, y, z <= w, so w plus or minus each row is a plane facing
  // inwards.
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool View::Sees(const Bounds& box) const {
  if (box.IsEmpty()) return false;
  const Vec4 center(box.Center(), 1);
  const Vec3 reach = box.Size() / 2.f;
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    // Tests the corner furthest along the plane's normal. Only the sign counts, so the planes need
    // no normalizing.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

Mat4 Perspective(float degrees, float nearPlane, float farPlane) {
  return glm::perspectiveLH_NO(glm::radians(degrees), Screen::Aspect(), nearPlane, farPlane);
}

}  // namespace engine
