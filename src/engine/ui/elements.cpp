/*
 * Flattens the running canvases into one list by walking each object tree from its root, parents
 * first. The walk hands each child a copy of its parent's element, so clip, fade, order and button
 * state flow down by value, while box and placement are worked out anew. Sorting by order then
 * gives the drawing sequence, and touch lookup reads the same list backwards.
 */
#include "engine/ui/elements.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

template <typename T>
const T* Running(const Object& object) {
  const T* component = object.Get<T>();
  return component && component->IsRunning() ? component : nullptr;
}

// `element` comes in as its parent's.
void Collect(Object& object, Element element, std::vector<Element>& elements, bool withHidden = false) {
  // The parent's size is taken before its box is overwritten: an object without a Rect gets that
  // size, centred on its own origin.
  const Vec2 parentHalf = element.box.Size() / 2.f;
  element.object = &object;
  element.rect = object.Get<Rect>();
  element.box = element.rect ? element.rect->LocalBox() : Box2{-parentHalf, parentHalf};
  element.placement = Placement::Of(object);
  if (const auto* layer = Running<Canvas>(object)) element.sortingOrder = layer->sortingOrder;
  if (const auto* group = Running<CanvasGroup>(object)) {
    element.alpha *= Clamp01(group->alpha);
    element.takesTouches &= group->takesTouches;
  }
  if (const auto* button = Running<Button>(object)) {
    element.isDisabled |= !button->isInteractable;
    // Assigned, not merged: a button inside another shows only its own press, while a disabled
    // state from above sticks.
    element.isPressed = button->showsPress && button->IsPressed();
    element.pressCenter = element.placement.ToScreen(element.box.Center());
  }
  // Stored before the clip narrows, so a clipping object limits its children but not itself.
  elements.push_back(element);

  if (element.rect && element.rect->clipsChildren) {
    element.clip = element.clip.Overlap(element.placement.ToScreen(element.box));
  }
  for (int index = 0; index < object.ChildCount(); ++index) {
    Object& child = object.Child(index);
    if (withHidden || child.IsActive()) Collect(child, element, elements, withHidden);
  }
}

bool StopsFingerAt(const Element& element, Vec2 point) {
  if (!element.takesTouches || element.placement.IsCollapsed() || !element.clip.Contains(point)) return false;
  const Rect* rect = element.rect;
  // A box 30 wide with a minimum of 44 falls short by 14 and grows 7 on each side; the clip test
  // above still cuts the extra area.
  const Vec2 shortfall = glm::max((rect ? rect->minTouchSize : 0) - element.box.Size(), 0.f);
  if (!element.box.Grown(shortfall / 2.f).Contains(element.placement.ToLocal(point))) return false;
  return (rect && rect->blocksTouches) || HasHandler(*element.object);
}

}  // namespace

Placement Placement::Of(const Object& object) {
  const Mat4& world = object.WorldMatrix();
  return {glm::mat2(world) * Canvas::PixelsPerUnit(), Canvas::ToScreen(Vec2(world[3]))};
}

Box2 Placement::ToScreen(const Box2& local) const {
  const Vec2 half = local.Size() / 2.f;
  // A 20 by 20 box turned by 45 degrees, at one pixel to a unit, reaches 7.07 + 7.07 = 14.14
  // pixels each way.
  const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
  const Vec2 center = ToScreen(local.Center());
  return {center - reach, center + reach};
}

std::vector<Element> ListElements() {
  std::vector<Element> elements;
  const Element screen{.box = Rect::BoxOf(nullptr), .clip = {Vec2(0), Screen::Size()}};
  for (Canvas* root : Service<CanvasList>().Roots()) {
    if (root->IsRunning()) Collect(root->object(), screen, elements);
  }
  // Must be stable: equal orders keep the walk's parent-before-child sequence.
  std::ranges::stable_sort(elements, {}, &Element::sortingOrder);
  return elements;
}

std::vector<Element> ListAllBelow(Object& root) {
  std::vector<Element> elements;
  Collect(root, {.box = Rect::BoxOf(nullptr), .clip = {Vec2(0), Screen::Size()}}, elements, true);
  std::ranges::stable_sort(elements, {}, &Element::sortingOrder);
  return elements;
}

const Element* ElementAt(std::span<const Element> elements, Vec2 point) {
  const auto found = std::find_if(elements.rbegin(), elements.rend(),
                                  [&](const Element& element) { return StopsFingerAt(element, point); });
  return found == elements.rend() ? nullptr : &*found;
}

bool HasHandler(const Object& object) {
  return !HandlersOn<PointerHandler>(object).empty() || !HandlersOn<DragHandler>(object).empty();
}

void CanvasList::Add(Canvas& canvas) {
  std::erase_if(canvases_, [](const Ref<Canvas>& known) { return !known; });
  canvases_.emplace_back(canvas);
}

std::vector<Canvas*> CanvasList::Roots() const {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (!canvas) continue;
    const Object* parent = canvas->object().Parent();
    // A canvas under another is met in that one's walk; as a root too, its objects would be listed
    // twice.
    if (!parent || !parent->GetInParents<Canvas>()) roots.push_back(canvas.Get());
  }
  return roots;
}

}  // namespace engine
