#include "engine/assets/svg_cover.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

// Each shape on a picture of 100 x 100 pixels, one to its unit: what it paints is its box on the picture.
TEST(SvgPaintedPixels, AreTheBoxesOfFillsAndStrokesAsPlacedOnThePicture) {
  const struct {
    const char* shapes;
    double painted;
  } cases[] = {
      {R"svg(<rect x="10" y="10" width="20" height="30"/>)svg", 600},
      {R"svg(<path d="m10 10 20 0 0 30-20 0z"/>)svg", 600},  // lines after a move, relative
      {R"svg(<path d="M10 10H30V40h-20z"/>)svg", 600},
      {R"svg(<path d="M0 0C100 0 100 10 0 10"/>)svg", 1000},  // control points hold the curve
      {R"svg(<path d="M0 0Q50 0 50 5T0 10"/>)svg", 500},
      // Flags written with no space between them; the arc lies within twice its radius of its ends.
      {R"svg(<path d="M40 50a10 10 0 1110 0"/>)svg", 30 * 40},
      {R"svg(<polygon points="0,0 30,0 30,10"/>)svg", 300},
      {R"svg(<path d="M0 0h10v10z" fill="none" stroke="#000"/>)svg", 20 + 10 * std::numbers::sqrt2 + 2},
      {R"svg(<circle cx="50" cy="50" r="10"/><ellipse cx="10" cy="10" rx="5" ry="2"/>)svg", 400 + 40},
      {R"svg(<rect width="50%" height="10%"/>)svg", 500},
      {R"svg(<rect x="-50" y="-50" width="100" height="100"/><rect x="100" width="9" height="9"/>)svg", 2500},
      {R"svg(<g transform="translate(50 50)"><rect width="10" height="10" transform="scale(2)"/></g>)svg",
       400},
      {R"svg(<rect width="10" height="10" transform="translate(90 0) scale(2)"/>)svg", 10 * 20},
      {R"svg(<rect width="10" height="10" transform="scale(2) translate(90 0)"/>)svg", 0},
      {R"svg(<rect x="40" y="40" width="20" height="20" transform="rotate(45 50 50)"/>)svg", 800},
      {R"svg(<rect width="10" height="10" fill="url(#g)"/>)svg", 200},
      // A stroke is no wider than a band along its outline, nor than its box grown by its width.
      {R"svg(<line x1="0" y1="50" x2="100" y2="50" stroke="red" stroke-width="10"/>)svg", (100 + 20) * 10},
      {R"svg(<line x1="0" y1="50" x2="100" y2="50" stroke="red" stroke-width="90"/>)svg", 100 * 100},
      {R"svg(<g fill="none" stroke="#000" stroke-width="2"><rect width="10" height="10"/></g>)svg",
       (40 + 4) * 2},
      {R"svg(<rect width="10" height="10" style="fill:none;stroke:url(#g);stroke-width:1"/>)svg",
       2 * (40 + 2)},
      {R"svg(<g fill="none"><rect width="10" height="10"/></g><rect width="10" height="10"/>)svg", 100},
      // Lengths in units of their own, at 96 to the inch; an em as the largest font size set, or 16.
      {R"svg(<rect width="0.25in" height="2.54cm"/>)svg", 24 * 96},
      {R"svg(<rect width="1em" height="10" font-size="30pt"/>)svg", 40 * 10},
      // What the rasteriser passes down: a group's attributes to its end tag, and nothing of any other
      // element's; nor does any other end tag end a group.
      {R"svg(<a transform="scale(.01)"><rect width="10" height="10"/></a>)svg", 100},
      {R"svg(<rect width="1" height="1" transform="scale(.01)"><rect width="10" height="10"/></rect>)svg",
       100 + 1e-4},
      {R"svg(<g transform="scale(.01)"><a></g><rect width="10" height="10"/>)svg", 100},
      {R"svg(<g transform="scale(.1)"></svg><rect width="10" height="10"/></g><rect width="1" height="1"/>)svg",
       1 + 1},
      // An attribute given twice may be taken either way.
      {R"svg(<rect x="70" x="0" width="10" width="20" height="10"/>)svg", (70 + 20) * 10},
      {R"svg(<line x1="0" y1="50" x2="10" y2="50" stroke="#000" stroke-width="2" stroke-width="4"/>)svg",
       (10 + 8) * 4},
      // The view box of the last svg tag may be the one taken.
      {R"svg(<rect width="1" height="1"/><svg viewBox="0 0 1 1"/>)svg", 100 * 100},
      // A style sheet's stroke is taken as given to every shape.
      {R"svg(<style>.thick{stroke:#000;stroke-width:4}</style><rect width="10" height="10"/>)svg",
       100 + (40 + 8) * 4},
  };
  for (const auto& [shapes, painted] : cases) {
    const std::string svg = fmt::format(R"svg(<svg viewBox="0 0 100 100">{}</svg>)svg", shapes);
    EXPECT_NEAR(SvgPaintedPixels(svg, 1, 100, 100), painted, painted * 1e-9 + 1e-6) << shapes;
  }
}

// The rasteriser's parser is looser than XML, and it reads a path on past what makes no sense to it: each
// of these paints a box of 10 x 10 to it, however the text hides it.
TEST(SvgPaintedPixels, ReadTheTextAsTheRasteriserDoes) {
  const char* cases[] = {
      // Spaces after the bracket and spaces that XML does not count as such.
      R"svg(< rect width="10" height="10"/>)svg",
      "<rect\vwidth='10'\fheight='10'/>",
      R"svg(<g transform="scale(.01)">< /g><rect width="10" height="10"/>)svg",
      "<g transform='scale(.01)'></g\v><rect width='10' height='10'/>",
      // An attribute's value is the next quoted text after its name, up to the same quote again.
      R"svg(<rect width "10" height !"10"/>)svg",
      R"svg(<path d="M0 0H10 ' V10H0"/>)svg",
      // A name in another attribute's value hides no attribute after it.
      R"svg(<path class="d x" d="M0 0H10V10H0z"/>)svg",
      R"svg(<rect class="a width=" width="10" height="10"/>)svg",
      // Items that are no command, or numbers where none counts, only pause a path.
      R"svg(<path d="M0 0H10 # V10H0z"/>)svg",
      R"svg(<path d="M0 0H10 X V10H0z"/>)svg",
      R"svg(<path d="M0 0z 5 H10V10H0"/>)svg",
      R"svg(<path d="M0 0H10 - 3 V10H0"/>)svg",
      "<path d='M0 0H10\vV10H0'/>",
      // Numbers left over count on into the next command: this line goes to 10, 10.
      R"svg(<path d="M0 0 C 10 L 10 0 0 0 0"/>)svg",
      // Each item of a polygon is a coordinate, one that is no number 0.
      R"svg(<polygon points="0 # 10 10"/>)svg",
      // A transform function given more numbers than it takes is left out.
      R"svg(<rect width="10" height="10" transform="scale(.01 .01 0)"/>)svg",
      R"svg(<rect width="10" height="10" transform="matrix(.01 0 0 .01 0 0 0)rotate(0)"/>)svg",
  };
  for (const char* shapes : cases) {
    const std::string svg = fmt::format(R"svg(<svg viewBox="0 0 100 100">{}</svg>)svg", shapes);
    EXPECT_DOUBLE_EQ(SvgPaintedPixels(svg, 1, 100, 100), 100) << shapes;
  }
}

// The view box places the units on the picture, even where the nominal size would draw them smaller.
TEST(SvgPaintedPixels, FollowTheViewBox) {
  const char* svg =
      R"svg(<svg width="1" height="1" viewBox="50 50 10 10"><rect x="50" y="50" width="5" height="5"/></svg>)svg";
  EXPECT_DOUBLE_EQ(SvgPaintedPixels(svg, 0.01, 100, 100), 50 * 50);
  // Of two, the rasteriser takes the last.
  EXPECT_DOUBLE_EQ(
      SvgPaintedPixels(
          R"svg(<svg viewBox="0 0 100 100" viewBox="0 0 10 10"><rect width="1" height="1"/></svg>)svg", 1,
          100, 100),
      100);
}

}  // namespace
}  // namespace engine
