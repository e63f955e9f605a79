// What drawing an SVG paints, weighed before the rasteriser sees it: every shape's fill and stroke covers
// the pixels of its box, placed on the picture by its own coordinates and the transforms over it.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// An affine map of the plane as SVG writes it: x' = a x + c y + e, y' = b x + d y + f.
struct SvgTransform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  // This map after `inner`: an element's own transform is applied before its parents'.
  SvgTransform Then(const SvgTransform& inner) const;
  // The most that it stretches a length by.
  double Stretch() const;
};

// A transform list such as "translate(10 20) rotate(45)", read as the rasteriser reads it.
SvgTransform ReadSvgTransform(std::string_view list);

// Where the list names functions that the rasteriser must not see: one given fewer numbers than it takes,
// such as a matrix of fewer than six or a scale of none, which it would apply with numbers it never set,
// and one given more, which it passes by, having read up to the list's next ")" for each name that stands
// before it. The map above leaves both out.
std::vector<size_t> SvgTransformsLeftOut(std::string_view list);

// Pixels painted in drawing the text at `pixelsPerUnit` on a picture `columns` by `rows`: each fill and
// each stroke the area of its box clipped to the picture, one painted by a gradient counted as the few
// pixels it costs. Shapes inside definitions are counted as though drawn.
double SvgPaintedPixels(std::string_view svg, double pixelsPerUnit, int columns, int rows);

}  // namespace engine
