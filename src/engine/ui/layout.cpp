/*
 * Places the shown children in rows. They are split and measured first, the block then sizes the
 * rectangle if asked, and last the cells are placed from the top down.
 */
#include "engine/ui/layout.h"

#include <vector>

#include "engine/scene/object.h"

namespace engine {
namespace {

struct Row {
  std::vector<Rect*> cells;
  Vec2 size{0};
};

std::vector<Row> SplitIntoRows(const Object& parent, int columns, float gap) {
  std::vector<Row> rows;
  for (int index = 0; index < parent.ChildCount(); ++index) {
    const Object& child = parent.Child(index);
    Rect* cell = child.IsActive() ? child.Get<Rect>() : nullptr;
    if (!cell) continue;
    // Starting at minus the gap cancels the first one: three cells of 10 with a gap of 5 sum to
    // 40. With 0 columns the count never matches, so one row takes all.
    if (rows.empty() || std::ssize(rows.back().cells) == columns) rows.push_back({.size = {-gap, 0}});
    Row& row = rows.back();
    row.cells.push_back(cell);
    row.size = {row.size.x + gap + cell->Size().x, std::max(row.size.y, cell->Size().y)};
  }
  return rows;
}

}  // namespace

void Layout::Arrange() {
  const std::vector<Row> rows = SplitIntoRows(object(), columns, spacing.x);
  Vec2 block{0, rows.empty() ? 0 : -spacing.y};
  for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + spacing.y + row.size.y};
  if (fitsChildren) object().GetOrAdd<Rect>().SetSize(block);

  // Read after SetSize, which changes this box.
  const Vec2 blockCorner = Rect::BoxOf(&object()).At(align) - block * align;
  float top = blockCorner.y + block.y;
  for (const Row& row : rows) {
    float left = blockCorner.x + (block.x - row.size.x) * align.x;
    for (Rect* cell : row.cells) {
      const Vec2 corner{left, top - (row.size.y + cell->Size().y) / 2};
      // Subtracting the box's minimum puts its lower left corner at the wanted spot, wherever the
      // pivot lies.
      cell->object().SetLocalPosition({corner - cell->LocalBox().min, cell->object().LocalPosition().z});
      left += cell->Size().x + spacing.x;
    }
    top -= row.size.y + spacing.y;
  }
}

}  // namespace engine
