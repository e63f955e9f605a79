/*
 * Builds, compares and takes apart rotations and moves values by limited steps, with degrees
 * outside and radians within. Near-zero lengths and angles are caught before they become divisors,
 * mostly through `Normalized` and `kTiny`.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// Rounding noise just below zero reads as 0, not as 360.
float PositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // So -90 reads as 270, but -0.0005 as 0.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor turns first: z, then x, then y.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // `level` is never negative, so pitch stays within 90 degrees of level. Other angles come back
  // as an equal turn: (120, 0, 0) as (60, 180, 180).
  const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn: it all goes to the yaw.
  if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
          PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // `forward` lies along `up`, so any other axis will do, provided it is not near `forward`
  // itself.
  if (right == kZero) right = std::abs(forward.x) < 0.9f ? kRight : kForward;
  up = glm::normalize(glm::cross(forward, right));
  return glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // A negative step moves away from `to`; the second test then keeps a distance of 0 from
  // dividing.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
  const float angle = Angle(from, to);
  // `Slerp` clamps the share, so it cannot overshoot: 30 degrees of 90 give a third.
  return angle < kTiny ? to : Slerp(from, to, degrees / angle);
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : kZero;
}

float Angle(Vec3 a, Vec3 b) {
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; `abs` picks the shorter turn, at most
  // 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

// From 350 to 10 the difference is -340, which becomes 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return 0.5f * (2.f * b + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * (t * t) +
                 (3.f * b - a - 3.f * c + d) * (t * t * t));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
