// The canvas flattened into a list, with what each object inherits from those above it. Drawing,
// touching and the queries all read this one list, so they cannot disagree.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

// Maps an object's own space to screen pixels.
struct Placement {
  glm::mat2 axes{1};
  Vec2 origin{0};

  static Placement Of(const Object& object);
  Vec2 ToScreen(Vec2 local) const { return axes * local + origin; }
  Box2 ToScreen(const Box2& local) const;
  Vec2 ToLocal(Vec2 pixels) const { return IsCollapsed() ? Vec2(0) : glm::inverse(axes) * (pixels - origin); }
  bool IsCollapsed() const { return std::abs(glm::determinant(axes)) < 1e-6f; }
};

// Valid until the scene next changes.
struct Element {
  Object* object = nullptr;
  const Rect* rect = nullptr;
  Box2 box;  // in its own space
  Placement placement;
  Box2 clip;  // screen pixels
  int sortingOrder = 0;
  float alpha = 1;
  bool takesTouches = true;
  bool isDisabled = false;  // part of a button that is not interactable
  bool isPressed = false;   // part of a button that looks pressed
  Vec2 pressCenter{0};      // that button's middle on the screen
};

// The shown objects in drawing order.
std::vector<Element> ListElements();

// The object and all below it, hidden or not, in drawing order, as they would be placed on the canvas.
std::vector<Element> ListAllBelow(Object& root);

// The topmost one that stops a finger at that screen point, or null.
const Element* ElementAt(std::span<const Element> elements, Vec2 point);

// The running components of one object that are a Handler.
template <typename Handler>
std::vector<Ref<Component>> HandlersOn(const Object& object) {
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object.Components()) {
    if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
  }
  return handlers;
}

bool HasHandler(const Object& object);  // for presses or drags

// Every Canvas component that has been created.
class CanvasList {
 public:
  void Add(Canvas& canvas);
  std::vector<Canvas*> Roots() const;

 private:
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
