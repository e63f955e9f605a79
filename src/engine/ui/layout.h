// Keeps an object's shown children side by side, in sibling order: a row, a column or a grid.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

// Each child takes the room of its Rect, whatever its scale; one without a Rect is left alone.
class Layout : public Component {
 public:
  int columns = 0;  // children to a row: 0 for a single row, 1 for a column
  Vec2 spacing{0};
  Vec2 align = anchor::kMiddle;  // where the block sits in the rectangle, and each row in the block
  bool fitsChildren = false;     // sizes its own rectangle to the block, as scrolled content needs

  // Runs by itself late in every step; call it to read the new places at once.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
};

}  // namespace engine
