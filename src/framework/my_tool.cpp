/*
 * Starts delayed actions on a host component and offers helpers for distances, timing and debug
 * curves. A curve is drawn by sampling it into points and joining these with straight lines.
 */
#include "framework/my_tool.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/debug_draw.h"

namespace framework {

using namespace engine;

RoutineHandle MyTool::SetCoroutine(Component& host, Action action, float delayTime, bool isIgnoreTimeScale) {
  return host.Start(StartDelay(std::move(action), delayTime, isIgnoreTimeScale));
}

RoutineHandle MyTool::SetCoroutine(Component& host, Routine routine) {
  return host.Start(std::move(routine));
}

// Takes the action by value, so the routine owns it through the wait, after the caller's copy is
// gone.
Routine MyTool::StartDelay(Action action, float delayTime, bool isIgnoreTimeScale) {
  if (!isIgnoreTimeScale) {
    co_await Seconds(delayTime);
  } else if (delayTime > 0) {
    co_await RealSeconds(delayTime);
  }
  if (action) action();
}

float MyTool::GetDistanceDisBody(Vec3 target, Vec3 self, float targetBodyRadius, float selfBodyRadius) {
  // Negative when the bodies overlap: distance 5 with radii 2 and 4 gives -1.
  return Distance(target, self) - targetBodyRadius - selfBodyRadius;
}

void MyTool::SetCheckEfficiency(const Action& action, int Num) {
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < Num; ++run) action();
  const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;
  Log::Info(fmt::format("效率检测{}", taken.count()));  // efficiency check
}

int MyTool::GetAddRandom(int num) { return num < 2 ? 1 : num + Random::Range(0, 10); }

void MyTool::SetDrawGizmosStraight(std::span<const Vec3> points, Color color) {
  for (std::size_t i = 1; i < points.size(); ++i) DebugLine(points[i - 1], points[i], color);
}

void MyTool::SetDrawGizmosCurved(std::span<const Vec3> points, Color color) {
  if (points.size() < 2) return;
  // The end points are doubled because a curve leaves out its outer two points; without this it
  // would not reach the first and last.
  std::vector<Vec3> padded{points.front()};
  padded.insert(padded.end(), points.begin(), points.end());
  padded.push_back(points.back());
  // Two points become four, which gives 40 pieces and 41 samples.
  const int pieces = 10 * static_cast<int>(padded.size());
  std::vector<Vec3> samples;
  for (int i = 0; i <= pieces; ++i) samples.push_back(GetPointOnCurve(padded, 1.f * i / pieces));
  SetDrawGizmosStraight(samples, color);
}

Vec3 MyTool::GetPointOnCurve(std::span<const Vec3> points, float t) {
  const int stretches = static_cast<int>(points.size()) - 3;
  const float place = stretches * t;
  // Five points make two stretches: t = 0.75 gives place 1.5, so stretch 1 at 0.5. At t = 1 the
  // place is 2, and the clamp keeps stretch 1 at its end instead of reading past the last point.
  const int i = std::clamp(static_cast<int>(place), 0, stretches - 1);
  return CatmullRom(points[i], points[i + 1], points[i + 2], points[i + 3], place - i);
}

}  // namespace framework
