// Vectors, rotations and colours. Space is in metres and left-handed: x right, y up, z forward.
// Euler angles are degrees, applied z, x, y; positive yaw turns right, positive pitch looks down.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // red, green, blue and alpha from 0 to 1, as the display shows them

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kZero{0, 0, 0}, kOne{1, 1, 1}, kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

// The colour 0xRRGGBB.
inline Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {Vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.f, alpha};
}

Quat Euler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);  // each angle from 0 up to 360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // no rotation for a zero `forward`

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

// These keep `t` between 0 and 1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
inline Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }
Quat Slerp(Quat from, Quat to, float t);

// At most `step` nearer to `to`, never past it.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Quat RotateTowards(Quat from, Quat to, float degrees);

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 Normalized(Vec3 v);  // zero stays zero

float Angle(Vec3 a, Vec3 b);  // degrees, 0 to 180
float Angle(Quat a, Quat b);
float DeltaAngle(float from, float to);  // the shortest turn, -180 to 180

// The point at `t` (0 to 1) of the curve from `b` to `c` that goes on smoothly to `a` and `d`.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
