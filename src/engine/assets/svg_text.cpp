#include "engine/assets/svg_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/assets/svg_cover.h"
#include "engine/assets/svg_scan.h"
#include "engine/core/error.h"

namespace engine {
namespace {

// Edges of dashes times the rows that each is filled over, that the rasteriser may be asked for in one
// picture: a couple of seconds' work.
constexpr double kMostStrokeWork = 4e8;
constexpr double kMostOverlaps = 2e9;  // a few seconds' at most
// Edge steps of filling and stroking, a couple of seconds' work. A shape costs as many steps each row as
// a few edges, and each pair of edges that cross a share of one, as measured on the rasteriser with a
// stroked zigzag whose joins all cross, the worst that was found: so a path of more than a few thousand
// points is refused, though one that seldom crosses itself would be drawn in time.
constexpr double kMostShapeWork = 4e8;
constexpr double kShapeSteps = 4;
constexpr double kCrossingSteps = 0.2;
// Pixels painted, each fill and stroke over its own box: at about 10 ns a pixel, a couple of seconds'
// work, and three times what the game's busiest picture paints at the largest size it is drawn.
constexpr double kMostPaintedPixels = 2.5e8;

// Past a comment, a processing instruction or a doctype (with its inner part in brackets) that starts
// at `at`; `at` itself when none starts there; npos when it is not closed.
size_t PastAside(std::string_view text, size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("<!--")) {
    const size_t end = text.find("-->", at + 4);
    return end == text.npos ? end : end + 3;
  }
  if (rest.starts_with("<?")) {
    const size_t end = text.find("?>", at + 2);
    return end == text.npos ? end : end + 2;
  }
  if (rest.starts_with("<!")) {
    const size_t close = text.find('>', at), bracket = text.substr(0, close).find('[', at);
    if (bracket < close) {
      const size_t end = text.find("]", bracket);
      return end == text.npos ? end : text.find('>', end) == text.npos ? text.npos : text.find('>', end) + 1;
    }
    return close == text.npos ? close : close + 1;
  }
  return at;
}

// The elements that the rasteriser fills or strokes, each on its own.
size_t CountShapes(std::string_view svg) {
  static constexpr std::string_view kShapes[] = {"path", "rect",     "circle", "ellipse",
                                                 "line", "polyline", "polygon"};
  size_t count = 0;
  ForEachTag(svg, [&](std::string_view tag, size_t) {
    count += std::ranges::any_of(kShapes, [&](std::string_view shape) { return IsTagOf(tag, shape); });
  });
  return count;
}

// Edge steps, as the rasteriser fills a picture `rows` high, five times a pixel. It fills each shape on
// its own over every row, and keeps the edges that cross a row sorted by where they cross it, so the
// edges of one path that cross each other over and over cost it as their square; a stroke has two edges
// for each of its path's, besides the fill's.
double ShapeWork(std::string_view svg, int rows) {
  const double subRows = 5.0 * std::max(rows, 1);
  double work = kShapeSteps * subRows * static_cast<double>(CountShapes(svg));
  for (std::string_view property : {"d", "points"}) {
    for (std::string_view path : PropertyValues(svg, property)) {
      const double edges = 3 * static_cast<double>(NumbersIn(path).size()) / 2;
      work += edges * subRows + kCrossingSteps * edges * edges * std::sqrt(subRows);
    }
  }
  return work;
}

// The most that the transforms of an element and of those around it stretch it by, walked tag by tag.
double TransformReach(std::string_view svg) {
  constexpr double kFurthest = 1e12;  // so that no work worked out from it is infinite
  std::vector<double> around{1};
  double reach = 1;
  ForEachTag(svg, [&](std::string_view tag, size_t) {
    if (tag.starts_with('/')) {
      if (around.size() > 1) around.pop_back();
    } else if (!tag.starts_with('!') && !tag.starts_with('?')) {
      double scale = around.back();
      for (std::string_view value : PropertyValues(tag, "transform"))
        scale *= ReadSvgTransform(value).Stretch();
      scale = std::min(scale, kFurthest);
      reach = std::max(reach, scale);
      if (!tag.ends_with('/')) around.push_back(scale);
    }
  });
  return reach;
}

// The corners that the rasteriser gives a half circle of this radius in pixels, as it works them out
// to a quarter of a pixel.
double CornersOfRound(double radius) {
  if (!(radius > 0.1)) return 2;
  const double step = 2 * std::acos(radius / (radius + 0.25));
  return std::max(2.0, std::ceil(std::numbers::pi / step));
}

}  // namespace

std::string_view SvgRootTag(std::string_view svg) {
  for (size_t at = SkipSvgSpace(svg, svg.starts_with("\xEF\xBB\xBF") ? 3 : 0); at < svg.size();) {
    const size_t past = PastAside(svg, at);
    if (past == svg.npos) return {};
    if (past != at) {
      at = SkipSvgSpace(svg, past);
      continue;
    }
    const std::string_view rest = svg.substr(at);
    if (!rest.starts_with("<svg") || rest.size() < 5 ||
        (!IsSvgSpace(rest[4]) && rest[4] != '>' && rest[4] != '/')) {
      return {};
    }
    return rest.substr(0, rest.find('>'));
  }
  return {};
}

std::string SvgRootAttribute(std::string_view svg, std::string_view name) {
  const std::string_view tag = SvgRootTag(svg);
  for (size_t at = 4; at < tag.size();) {
    at = SkipSvgSpace(tag, at);
    const size_t nameEnd = std::min(tag.find_first_of(" \t\r\n=/", at), tag.size());
    const std::string_view found = tag.substr(at, nameEnd - at);
    at = SkipSvgSpace(tag, nameEnd);
    if (at >= tag.size() || tag[at] != '=') {
      ++at;
      continue;
    }
    at = SkipSvgSpace(tag, at + 1);
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return {};
    const size_t end = std::min(tag.find(tag[at], at + 1), tag.size());
    if (found == name) return std::string(tag.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return {};
}

Vec4 SvgRootNumbers(std::string_view svg, std::string_view name) {
  const std::string value = SvgRootAttribute(svg, name);
  Vec4 numbers{0};
  const std::vector<double> found = NumbersIn(value);
  for (size_t i = 0; i < std::min<size_t>(found.size(), 4); ++i) numbers[i] = static_cast<float>(found[i]);
  return numbers;
}

namespace {

// Whether the root is closed by the "</svg" at `close`, with nothing but asides after it.
bool ClosesAt(std::string_view svg, size_t close) {
  size_t at = SkipSvgSpace(svg, close + 5);
  if (at >= svg.size() || svg[at] != '>') return false;
  for (at = SkipSvgSpace(svg, at + 1); at < svg.size(); at = SkipSvgSpace(svg, at)) {
    const size_t past = PastAside(svg, at);
    if (past == svg.npos || past == at || svg.substr(at).starts_with("<!D")) return false;
    at = past;
  }
  return true;
}

}  // namespace

// A comment after the root may itself hold a "</svg>", so each is tried from the last.
bool IsWholeSvg(std::string_view svg) {
  if (SvgRootTag(svg).empty()) return false;
  for (size_t close = svg.rfind("</svg"); close != svg.npos && close > 0;
       close = svg.rfind("</svg", close - 1)) {
    if (ClosesAt(svg, close)) return true;
  }
  return false;
}

Vec2 SvgSize(std::string_view svg) {
  const Vec2 size{SvgRootNumbers(svg, "width").x, SvgRootNumbers(svg, "height").x};
  const Vec4 viewBox = SvgRootNumbers(svg, "viewBox");
  return size.x > 0 && size.y > 0 ? size : Vec2(viewBox.z, viewBox.w);
}

std::string MendedSvg(std::string_view original) {
  // The name of a transform function short of numbers, or given too many, is blanked: the rasteriser leaves
  // it out, and reads no further for it.
  std::string blanked(original);
  for (std::string_view property : {"transform", "gradientTransform"}) {
    for (std::string_view value : PropertyValues(original, property)) {
      const auto from = static_cast<size_t>(value.data() - original.data());
      for (size_t at : SvgTransformsLeftOut(value)) blanked[from + at] = ' ';
    }
  }
  const std::string_view svg = blanked;
  std::string mended;
  size_t copied = 0;
  // The rasteriser reads a style sheet bit by bit, each text between two tags on its own, and follows a
  // rule left open in one to where its declarations should be, which are not there: each is closed.
  size_t text = 0;
  const auto closeRules = [&](size_t end) {
    const std::string_view between = svg.substr(text, end - text);
    const size_t opened = between.rfind('{'), closed = between.rfind('}');
    if (opened == between.npos || (closed != between.npos && closed > opened)) return;
    mended.append(svg.substr(copied, end - copied)).append("}");
    copied = end;
  };
  // A stop belongs to the gradient that was opened last, as the rasteriser reads it.
  bool isFirstStop = false;
  ForEachTag(svg, [&](std::string_view tag, size_t close) {
    closeRules(svg.find('<', text));
    text = close + 1;
    if (IsTagOf(tag, "linearGradient") || IsTagOf(tag, "radialGradient")) {
      isFirstStop = true;
    } else if (IsTagOf(tag, "stop") && isFirstStop) {
      // A stop just like it, which changes nothing where there were more.
      isFirstStop = false;
      mended.append(svg.substr(copied, close + 1 - copied));
      mended.append(fmt::format("<{}/>", tag.ends_with('/') ? tag.substr(0, tag.size() - 1) : tag));
      copied = close + 1;
    }
  });
  closeRules(std::min(svg.find('<', text), svg.size()));
  return mended.append(svg.substr(copied));
}

void CheckSvgWork(std::string_view svg, float pixelsPerUnit, int columns, int rows, std::string_view name) {
  const std::vector<double> numbers = NumbersIn(svg);
  double largest = 1;
  for (double number : numbers) largest = std::max(largest, std::abs(number));
  double widest = 1;
  const double em = SvgEm(svg);
  for (std::string_view value : PropertyValues(svg, "stroke-width")) {
    widest = std::max(widest, std::abs(SvgLength(value, largest, em)));
    for (double width : NumbersIn(value)) widest = std::max(widest, std::abs(width));
  }
  const auto isRound = [&](std::string_view property) {
    return std::ranges::any_of(PropertyValues(svg, property),
                               [](std::string_view value) { return value.starts_with("round"); });
  };
  // Each point of a stroke gets a join, and each dash two caps, of a few edges or of a half circle's; each
  // edge is filled over the rows that it spans, five times a pixel.
  const double strokePixels = widest * pixelsPerUnit * TransformReach(svg);
  const double corners =
      isRound("stroke-linejoin") || isRound("stroke-linecap") ? CornersOfRound(strokePixels / 2) : 2;
  const double span = 5 * std::clamp(strokePixels, 1.0, static_cast<double>(std::max(rows, 1)));
  // A curve is cut into pieces to a quarter of a pixel, up to a thousand; a line is one. The joins of one
  // stroke wider than the picture lie over each other, and the rasteriser's work grows as their square.
  const double pieces = std::min(1024.0, 1 + std::sqrt(largest * pixelsPerUnit));
  double overlaps = 0;
  for (std::string_view property : {"d", "points"}) {
    for (std::string_view path : PropertyValues(svg, property)) {
      const auto curves = std::ranges::count_if(
          path, [](char c) { return std::string_view("CcSsQqTtAa").find(c) != std::string_view::npos; });
      const double own =
          static_cast<double>(NumbersIn(path).size()) / 2 + static_cast<double>(curves) * pieces;
      overlaps += own * own;
    }
  }
  overlaps *= corners * std::min(1.0, strokePixels / std::max(rows, 1));
  // No path is longer than twice the sum of its numbers.
  const double length = 2 * static_cast<double>(numbers.size()) * largest;
  double dashWork = 0;
  for (std::string_view value : PropertyValues(svg, "stroke-dasharray")) {
    const std::vector<double> dashes = NumbersIn(value);
    double period = 0;
    for (double dash : dashes) period += std::abs(dash);
    if (dashes.size() % 2 == 1) period *= 2;
    if (period > 1e-6) dashWork += length / period * (corners + 2) * span;
  }
  if (dashWork > kMostStrokeWork || overlaps > kMostOverlaps)
    throw Error("{}: its strokes would take too long to draw", name);
  if (ShapeWork(svg, rows) > kMostShapeWork) throw Error("{}: its shapes would take too long to draw", name);
  if (SvgPaintedPixels(svg, pixelsPerUnit, columns, rows) > kMostPaintedPixels) {
    throw Error("{}: its shapes would paint too many pixels", name);
  }
}

}  // namespace engine
