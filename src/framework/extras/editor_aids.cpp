/*
 * Draws collider boxes for debugging and keeps a frame counter on a canvas of its own. The counter
 * adds up one rate per frame, and at the end of each interval turns the sum into the figure it
 * shows until the next.
 */
#include "framework/extras/editor_aids.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/render/debug_draw.h"
#include "engine/ui/canvas.h"

namespace framework {

using namespace engine;

void DrawBox::OnDrawDebug() {
  const auto* box = object().Get<BoxCollider>();
  if (!box) return;
  const Vec3 scale = object().WorldScale();
  DebugCube(object().Position() + box->center * scale, box->size * scale, Rgb(0xff0000));
}

void ShowGizmosBox::OnDrawDebug() {
  // Looked up once and then kept; a collider that was set beforehand is used as it is.
  if (!boxCollider) boxCollider = object().Get<BoxCollider>();
  DebugWireCube(object().Position() + boxCollider->center, boxCollider->size, Rgb(0x00ffff));
}

void FPS::OnStart() {
  timeleft = updateInterval;
  lastSample = std::chrono::steady_clock::now();

  constexpr int kOverEverything = 10000;
  Object& layer = object().AddChild("debugLayer");
  layer.Add<Canvas>().sortingOrder = kOverEverything;
  box = layer.AddChild("debugBox").Add<Text>();
  box->outline = 0.1f;
  Rect& rect = box->GetRect();
  rect.SetSize({200, 40});
  rect.SetAnchor(anchor::kTopRight);
  rect.SetAnchoredPosition({-100, -80});
}

void FPS::OnUpdate() {
  const auto now = std::chrono::steady_clock::now();
  const float seconds = std::chrono::duration<float>(now - std::exchange(lastSample, now)).count();
  ++frames;
  timeleft -= seconds;
  // The lower bound keeps two equal clock readings from dividing by zero.
  accum += 1 / std::max(seconds, 1e-6f);
  if (timeleft <= 0) {
    // The mean of the single rates: frames of 0.01 and 0.02 seconds give (100 + 50) / 2 = 75.
    // `frames` is at least 1 here, and both sums restart at 0.
    fps = static_cast<float>(std::exchange(accum, 0) / std::exchange(frames, 0));
    timeleft = updateInterval;
    ++gotIntervals;
  }
  box->text = fmt::format("{:.2f} | QSetting: {}", fps, Device::QualityLevel());
}

}  // namespace framework
