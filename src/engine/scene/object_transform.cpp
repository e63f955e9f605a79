/*
 * Converts between local and world transforms, computing world matrices only when they are asked
 * for. A move marks the family stale, and the next `WorldMatrix` call rebuilds the matrix from the
 * parent's downward.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/object.h"

namespace engine {

void Object::MarkMoved() {
  worldStale_ = true;
  for (const auto& child : children_) {
    // A stale child has only stale descendants, since computing any of them would have refreshed
    // the child too. Its branch can be skipped.
    if (!child->worldStale_) child->MarkMoved();
  }
}

void Object::UpdateWorldMatrix() const {
  const Mat4 local = ComposeMatrix(localPosition_, localRotation_, localScale_);
  worldMatrix_ = Parent() ? parent_->WorldMatrix() * local : local;
  worldStale_ = false;
}

Quat Object::Rotation() const { return Parent() ? parent_->Rotation() * localRotation_ : localRotation_; }

Vec3 Object::WorldScale() const { return Parent() ? parent_->WorldScale() * localScale_ : localScale_; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's unit rotation: 120 degrees wanted under a parent at 90 about
  // the same axis leaves 30.
  SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Object::Rotate(Vec3 degreesAboutOwnAxes) {
  SetLocalRotation(glm::normalize(localRotation_ * Euler(degreesAboutOwnAxes)));
}

void Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Mat4& matrix = WorldMatrix();
  if (glm::determinant(glm::mat3(matrix)) == 0) return kZero;  // scaled to nothing
  return glm::affineInverse(matrix) * Vec4(worldPoint, 1);
}

}  // namespace engine
