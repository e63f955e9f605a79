// Delayed actions and small geometric tools.
#pragma once

#include <functional>
#include <span>

#include "engine/scene/object.h"

namespace framework {

class MyTool {
 public:
  using Action = std::function<void()>;
  using Object = engine::Object;
  using Vec3 = engine::Vec3;

  static constexpr float angleToRadianConstant = 0.017453292f;

  // Runs `action` once after `delayTime` seconds of game time, or of real time, unless the host is hidden
  // or destroyed first. With no delay, a real-time action runs at once and a game-time one on the next step.
  static engine::RoutineHandle SetCoroutine(engine::Component& host, Action action, float delayTime,
                                            bool isIgnoreTimeScale = false);
  static engine::RoutineHandle SetCoroutine(engine::Component& host, engine::Routine routine);
  static engine::Routine StartDelay(Action action, float delayTime, bool isIgnoreTimeScale);

  // The gap between two bodies.
  static float GetDistanceDisBody(Vec3 target, Vec3 self, float targetBodyRadius, float selfBodyRadius = 0);

  static void SetPositionX(Object& object, float x) { object.SetPosition(With(object.Position(), 0, x)); }
  static void SetPositionY(Object& object, float y) { object.SetPosition(With(object.Position(), 1, y)); }
  static void SetPositionZ(Object& object, float z) { object.SetPosition(With(object.Position(), 2, z)); }
  static void SetLocalPositionX(Object& object, float x) { SetLocalAxis(object, 0, x); }
  static void SetLocalPositionY(Object& object, float y) { SetLocalAxis(object, 1, y); }
  static void SetLocalPositionZ(Object& object, float z) { SetLocalAxis(object, 2, z); }

  // Logs the real time that `Num` runs take.
  static void SetCheckEfficiency(const Action& action, int Num = 100000);

  static int GetAddRandom(int num);
  static float GetAngleToRadian(float angle) { return angle * angleToRadianConstant; }
  static float GetRadianToAngle(float radian) { return radian / angleToRadianConstant; }

  // Debug lines, for `OnDrawDebug`.
  static void SetDrawGizmosStraight(std::span<const Vec3> points, engine::Color color = engine::kWhite);
  static void SetDrawGizmosCurved(std::span<const Vec3> points, engine::Color color = engine::kWhite);

  // The curve runs from the second to the last but one of at least four points.
  static Vec3 GetPointOnCurve(std::span<const Vec3> points, float t);

 private:
  static Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
  }
  static void SetLocalAxis(Object& object, int axis, float value) {
    object.SetLocalPosition(With(object.LocalPosition(), axis, value));
  }
};

}  // namespace framework
