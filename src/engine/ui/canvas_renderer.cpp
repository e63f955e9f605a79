#include "engine/ui/canvas_renderer.h"

#include <optional>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/render/warm_up.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr int kSecondsKept = 120;
constexpr float kBackdropArea = 1.5f;  // screens; an overlay such as the sniper's scope is smaller

struct CanvasFrame {
  std::optional<std::vector<Element>> elements;  // listed by ReadyCanvas for this frame
  struct Screen {
    Template screen;
    std::vector<std::string> leftOut;
  };
  std::vector<Screen> templatesToWarm;
  std::vector<Ref<Object>> partsToWarm;
};

const Graphic* ShownGraphic(const Element& element) {
  if (element.alpha <= 0 || element.clip.IsEmpty() || element.placement.IsCollapsed()) return nullptr;
  const Graphic* graphic = element.object->Get<Graphic>();
  return graphic && graphic->IsRunning() && graphic->color.a > 0 ? graphic : nullptr;
}

bool HidesTheScreen(const Element& element) {
  const Box2 covered = element.placement.ToScreen(element.box).Overlap(element.clip).Grown(Vec2(0.1f));
  if (!covered.Contains(Vec2(0)) || !covered.Contains(Screen::Size())) return false;
  const bool isUpright = element.placement.axes[0].y == 0 && !element.isPressed;
  const Graphic* graphic = ShownGraphic(element);
  return graphic && graphic->IsOpaque() && isUpright && element.alpha >= 1;
}

// Software OpenGL pays for every pixel, so screens that lie under a backdrop are left out.
struct Visible {
  std::span<const Element> elements;
  bool showsWorld = false;

  explicit Visible(const std::vector<Element>& all) {
    const auto backdrop = std::find_if(all.rbegin(), all.rend(), HidesTheScreen);
    showsWorld = backdrop == all.rend();
    elements = {showsWorld ? all.begin() : std::prev(backdrop.base()), all.end()};
  }
};

void Paint(Painter& painter, std::span<const Element> elements) {
  for (const Element& element : elements) {
    if (const Graphic* graphic = ShownGraphic(element)) {
      painter.Begin(element);
      graphic->Paint(painter, element.box);
    }
  }
  painter.Flush();
}

// Whatever it would show at some moment, at its full size and wherever it stands: what is shrunk to
// nothing now pops up later, a picture shrunk to half draws with the pixels it has meanwhile, and what lies
// outside its clipping frame or the screen now is paged or slid into view later.
void Rehearse(Painter& painter, Object& part, std::span<const std::string> leftOut = {}) {
  constexpr float kAnywhere = 1e9f;  // screen pixels

  const auto isLeftOut = [&](const Object& object) {
    for (const Object* above = &object; above && above != &part; above = above->Parent()) {
      if (std::ranges::find(leftOut, above->name) != leftOut.end()) return true;
    }
    return false;
  };
  for (Element element : ListAllBelow(part)) {
    const Graphic* graphic = element.object->Get<Graphic>();
    if (!graphic || isLeftOut(*element.object)) continue;
    if (element.placement.IsCollapsed()) element.placement.axes = glm::mat2(Canvas::PixelsPerUnit());
    element.clip = {Vec2(-kAnywhere), Vec2(kAnywhere)};
    element.alpha = 1;
    painter.Begin(element);
    graphic->Paint(painter, element.box);
  }
}

// One template a frame, so that readying many screens stalls no frame for long.
void WarmUpWaiting(Painter& painter, CanvasFrame& frame) {
  if (frame.templatesToWarm.empty() && frame.partsToWarm.empty()) return;
  NoteScraps();
  painter.Patches().Keep(true);
  if (!frame.templatesToWarm.empty()) {
    const auto [screen, leftOut] = frame.templatesToWarm.front();
    frame.templatesToWarm.erase(frame.templatesToWarm.begin());
    try {
      screen.Inspect([&](Object& copy) { Rehearse(painter, copy, leftOut); });
    } catch (const Error&) {
      throw;
    } catch (const std::exception& failure) {  // the screen would fail as well when it opens
      Log::Failure("readying " + screen.Name(), failure.what());
    }
  }
  for (const Ref<Object>& part : std::exchange(frame.partsToWarm, {})) {
    if (part) Rehearse(painter, *part);
  }
  painter.Patches().Keep(false);
}

}  // namespace

void ReadyCanvas() {
  CanvasFrame& frame = Service<CanvasFrame>();
  Painter& painter = Service<Painter>();
  painter.Rehearse(true);
  WarmUpWaiting(painter, frame);
  frame.elements = ListElements();
  Paint(painter, Visible(*frame.elements).elements);
  painter.Rehearse(false);
}

void DrawCanvas() {
  CanvasFrame& frame = Service<CanvasFrame>();
  const std::vector<Element> elements = frame.elements ? *std::exchange(frame.elements, {}) : ListElements();
  const Visible visible(elements);

  Painter& painter = Service<Painter>();
  gl::SetViewport({0, 0, Screen::Width(), Screen::Height()});
  Paint(painter, visible.elements);
  painter.Patches().DropUnused(kSecondsKept);
  // The world is on show, and needs the memory more than the menus' backdrops do.
  if (visible.showsWorld) painter.Patches().DropUnused(1, kBackdropArea * Screen::Width() * Screen::Height());
}

void WarmUpCanvas(const Template& screen, std::vector<std::string> leftOut) {
  Service<CanvasFrame>().templatesToWarm.push_back({screen, std::move(leftOut)});
}

void WarmUpCanvas(Object& part) { Service<CanvasFrame>().partsToWarm.emplace_back(part); }

void ForgetWarmCanvas() {
  CanvasFrame& frame = Service<CanvasFrame>();
  frame.templatesToWarm.clear();
  frame.partsToWarm.clear();
  if (Painter* painter = ExistingService<Painter>()) painter->Patches().ForgetKept();
}

}  // namespace engine
