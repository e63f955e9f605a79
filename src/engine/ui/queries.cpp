/*
 * Answers what can be seen and touched by listing the canvas's elements anew for each query and
 * testing them. Visibility looks at an element alone, whereas reachability also needs the whole
 * list, to find what a finger at the element's middle would land on. Results are references to
 * objects, so they don't depend on the temporary list.
 */
#include "engine/ui/queries.h"

#include <algorithm>

#include "engine/ui/elements.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kFadedOut = 0.01f;

bool IsSeen(const Element& element) {
  // An object without an area counts by its place alone.
  const Vec2 seen = element.placement.ToScreen(element.box).Overlap(element.clip).Size();
  // Boxes that lie apart overlap with a negative size: 0 to 10 against a clip of 20 to 100 gives
  // 10 - 20 = -10. Zero passes, which lets in objects without an area.
  return element.alpha > kFadedOut && !element.placement.IsCollapsed() && seen.x >= 0 && seen.y >= 0;
}

bool IsUncovered(const Element& element, std::span<const Element> elements) {
  const Vec2 middle = element.placement.ToScreen(element.box.Center());
  if (!IsSeen(element) || !element.takesTouches || !element.clip.Contains(middle)) return false;
  const Element* target = ElementAt(elements, middle);
  // Comparing addresses compares drawing order, so the element must be the one in the list and not
  // a copy. A target earlier in the list lies beneath and doesn't cover it.
  return !target || target < &element || target->object->IsWithin(*element.object);
}

template <typename Test>
std::vector<Ref<Object>> ObjectsWhere(Test test) {
  const std::vector<Element> elements = ListElements();
  std::vector<Ref<Object>> objects;
  for (const Element& element : elements) {
    if (test(element, elements)) objects.emplace_back(element.object);
  }
  return objects;
}

}  // namespace

Box2 ScreenBox(const Object& object) { return Placement::Of(object).ToScreen(Rect::BoxOf(&object)); }

bool IsVisible(const Object& object) {
  return std::ranges::any_of(
      ListElements(), [&](const Element& element) { return element.object == &object && IsSeen(element); });
}

std::vector<Ref<Object>> VisibleObjects() {
  return ObjectsWhere([](const Element& element, const auto&) { return IsSeen(element); });
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Ref<Object>& object : VisibleObjects()) {
    const Text* label = object->Get<Text>();
    // The label has a switch and a colour of its own, so it can be hidden while its object counts
    // as visible.
    if (label && label->IsRunning() && label->color.a > kFadedOut && !label->text.empty()) {
      texts.push_back(label->text);
    }
  }
  return texts;
}

Ref<Object> TouchTargetAt(Vec2 point) {
  const std::vector<Element> elements = ListElements();
  const Element* target = ElementAt(elements, point);
  return target ? target->object : nullptr;
}

bool IsOverControl(Vec2 point) {
  // Climbs because a parent's handler also hears touches on its children. Unlike
  // ReachableControls, this counts disabled buttons.
  for (const Object* object = TouchTargetAt(point).Get(); object; object = object->Parent()) {
    if (HasHandler(*object)) return true;
  }
  return false;
}

bool IsReachable(const Object& object) {
  return !ObjectsWhere([&](const Element& element, const auto& elements) {
            return element.object == &object && IsUncovered(element, elements);
          }).empty();
}

std::vector<Ref<Object>> ReachableControls() {
  return ObjectsWhere([](const Element& element, const auto& elements) {
    return !element.isDisabled && HasHandler(*element.object) && IsUncovered(element, elements);
  });
}

}  // namespace engine
