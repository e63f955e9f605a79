#include "engine/assets/svg_cover.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/assets/svg_scan.h"
#include "engine/assets/svg_text.h"
#include "engine/core/math.h"

namespace engine {
namespace {

using Vec2d = glm::dvec2;

// A pixel painted by a gradient costs about two painted in one colour, its colour worked out for each.
constexpr double kGradientCost = 2;
constexpr double kFurthest = 1e12;  // units; so that no area worked out from a coordinate is infinite

// A box in the plane, empty until a point is taken.
struct Box {
  double left = kFurthest, bottom = kFurthest, right = -kFurthest, top = -kFurthest;

  void Take(double x, double y) {
    left = std::min(left, x), right = std::max(right, x);
    bottom = std::min(bottom, y), top = std::max(top, y);
  }
  bool IsEmpty() const { return left > right; }
  Box Grown(double by) const { return IsEmpty() ? *this : Box{left - by, bottom - by, right + by, top + by}; }
};

double Clamped(double value) { return std::clamp(value, -kFurthest, kFurthest); }

// A path's data as the rasteriser reads it, item by item past white space and commas: a number, or else
// any one other character, which is a command when it names one.
class PathItems {
 public:
  explicit PathItems(std::string_view text) : text_(text) {}

  bool AtEnd() {
    Skip();
    return at_ >= text_.size();
  }
  // Whether a number begins here, which is a coordinate only where a digit or a point follows its sign.
  bool IsNumber() const {
    const char c = text_[at_];
    return c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c));
  }
  bool IsCoordinate() const {
    const size_t digit = at_ + (text_[at_] == '-' || text_[at_] == '+');
    return IsNumber() && digit < text_.size() &&
           (text_[digit] == '.' || std::isdigit(static_cast<unsigned char>(text_[digit])));
  }
  // An arc's flag, a lone 0 or 1 which may stand with no separator before what follows.
  bool ReadFlag(double& flag) {
    if (AtEnd() || (text_[at_] != '0' && text_[at_] != '1')) return false;
    flag = text_[at_++] - '0';
    return true;
  }
  // As the rasteriser takes a number: a sign, digits, a point and digits, and an exponent unless the "e"
  // begins a unit; what makes no number is 0. Its buffer may hold only the start of a long one, so the
  // larger of what the start and the whole make is taken.
  double ReadNumber() {
    constexpr size_t kBuffered = 63;  // characters
    const size_t first = at_;
    const auto digits = [&] {
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    };
    if (text_[at_] == '-' || text_[at_] == '+') ++at_;
    digits();
    if (at_ < text_.size() && text_[at_] == '.') ++at_, digits();
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E') &&
        (at_ + 1 >= text_.size() || (text_[at_ + 1] != 'm' && text_[at_ + 1] != 'x'))) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) ++at_;
      digits();
    }
    const std::string_view item = text_.substr(first, at_ - first);
    const double whole = Number(item), start = Number(item.substr(0, kBuffered));
    return std::abs(start) > std::abs(whole) ? start : whole;
  }
  char ReadOther() { return text_[at_++]; }
  size_t At() const { return at_; }  // characters into the text

 private:
  void Skip() {
    while (at_ < text_.size() && (IsSvgSpace(text_[at_]) || text_[at_] == ',')) ++at_;
  }
  static double Number(std::string_view item) {
    if (item.starts_with('+')) item.remove_prefix(1);
    double number = 0;
    const auto [end, fault] = std::from_chars(item.data(), item.data() + item.size(), number);
    if (fault == std::errc::result_out_of_range) number = kFurthest;
    return Clamped(std::isfinite(number) ? number : kFurthest);
  }

  std::string_view text_;
  size_t at_ = 0;
};

struct Outline {
  Box box;
  double length = 0;  // units, at least that of the outline itself
};

// Where a path's pen goes, as the box of all its points and control points, which holds its curves, and the
// length of the lines through them, which is no shorter than the curves. An arc lies within twice its
// largest radius of its ends, as that radius grows to at least half the way between them.
class Pen {
 public:
  void Draw(char command, std::array<double, 7> n) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const Vec2d origin = relative ? at_ : Vec2d(0, 0);
    const auto point = [&](int i) { return origin + Vec2d(n[i], n[i + 1]); };
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        start_ = MoveTo(point(0)), control_ = at_;
        break;
      case 'L':
        control_ = LineTo(point(0));
        break;
      case 'H':
        control_ = LineTo({origin.x + n[0], at_.y});
        break;
      case 'V':
        control_ = LineTo({at_.x, origin.y + n[0]});
        break;
      case 'C':
        LineTo(point(0)), control_ = LineTo(point(2)), LineTo(point(4));
        break;
      case 'S':
        LineTo(2.0 * at_ - control_), control_ = LineTo(point(0)), LineTo(point(2));
        break;
      case 'Q':
        control_ = LineTo(point(0)), LineTo(point(2));
        break;
      case 'T':
        control_ = LineTo(2.0 * at_ - control_), LineTo(point(0));
        break;
      case 'A':
        Arc(std::max(std::abs(n[0]), std::abs(n[1])), point(5));
        break;
      case 'Z':
        control_ = LineTo(start_);
        break;
    }
  }
  const Outline& Drawn() const { return outline_; }

 private:
  Vec2d MoveTo(Vec2d to) {
    outline_.box.Take(to.x, to.y);
    return at_ = to;
  }
  // Returns where the pen goes, which a smooth curve after it may reflect.
  Vec2d LineTo(Vec2d to) {
    const Vec2d from = at_;
    outline_.length = std::min(kFurthest, outline_.length + glm::distance(from, to));
    MoveTo(to);
    return to;
  }
  void Arc(double radius, Vec2d to) {
    const Vec2d from = at_;
    radius = std::max(radius, glm::distance(from, to) / 2);
    const Vec2d low = glm::max(from, to) - 2 * radius, high = glm::min(from, to) + 2 * radius;
    outline_.box.Take(low.x, low.y), outline_.box.Take(high.x, high.y);
    outline_.length = std::min(kFurthest, outline_.length + 2 * std::numbers::pi * radius);
    control_ = MoveTo(to);
  }

  Vec2d at_{0}, start_{0}, control_{0};
  Outline outline_;
};

// How many numbers each path command takes.
int ArgumentsOf(char command) {
  static constexpr std::string_view kCommands = "MLHVCSQTAZ";
  static constexpr int kCounts[] = {2, 2, 1, 1, 6, 4, 4, 2, 7, 0};
  const size_t at = kCommands.find(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
  return at == kCommands.npos ? -1 : kCounts[at];
}

// The rasteriser draws a command once it has as many numbers as the command takes, counting on from
// those left over from the one before it but for a move or a close. Any other character stops the numbers
// from counting until the next command, and numbers after a move are lines.
Outline PathOutline(std::string_view d) {
  constexpr int kMostArguments = 10;  // that the rasteriser keeps
  Pen pen;
  PathItems items(d);
  char command = 0;
  int count = 0, taken = 0;
  std::array<double, kMostArguments> n{};
  while (!items.AtEnd()) {
    const bool isArc = command == 'A' || command == 'a';
    if (isArc && (taken == 3 || taken == 4) && items.ReadFlag(n[taken])) {
      ++taken;
    } else if (command != 0 && items.IsCoordinate()) {
      const double number = items.ReadNumber();
      if (taken < kMostArguments) n[taken++] = number;
    } else {
      if (items.IsNumber()) {
        items.ReadNumber();
        command = 0;
      } else {
        command = items.ReadOther();
      }
      count = ArgumentsOf(command);
      if (count < 0) command = 0, count = 0;
      if (command == 'M' || command == 'm' || command == 'Z' || command == 'z') taken = 0;
      if (command == 'Z' || command == 'z') pen.Draw(command, {});
      continue;
    }
    if (taken < count) continue;
    pen.Draw(command, {n[0], n[1], n[2], n[3], n[4], n[5], n[6]});
    taken = 0;
    if (command == 'M' || command == 'm') command = command == 'M' ? 'L' : 'l', count = 2;
  }
  return pen.Drawn();
}

// What an attribute of the tag is given, as the lowest and the highest value: a tag may give one more than
// once, and whichever the rasteriser takes lies between them.
struct Range {
  double low = 0, high = 0;

  double Most() const { return std::max(std::abs(low), std::abs(high)); }
};

// `otherwise` when the tag gives none; a percentage is of `whole`.
Range Lengths(std::string_view tag, std::string_view name, double whole, double em, double otherwise = 0) {
  const std::vector<std::string_view> values = PropertyValues(tag, name);
  if (values.empty()) return {otherwise, otherwise};
  Range range{kFurthest, -kFurthest};
  for (std::string_view value : values) {
    const double length = Clamped(SvgLength(value, whole, em));
    range = {std::min(range.low, length), std::max(range.high, length)};
  }
  return range;
}

// The outline of a shape in its own units, in a viewport `view` units wide and high; nothing for an element
// that is no shape. Of an attribute given more than once, every value is taken.
std::optional<Outline> ShapeOutline(std::string_view tag, Vec2d view, double em) {
  const double diagonal = glm::length(view);
  const auto length = [&](std::string_view name, double whole) { return Lengths(tag, name, whole, em); };
  Outline outline;
  const auto take = [&](const Outline& more) {
    if (!more.box.IsEmpty()) outline.box.Take(more.box.left, more.box.bottom);
    if (!more.box.IsEmpty()) outline.box.Take(more.box.right, more.box.top);
    outline.length = std::min(kFurthest, outline.length + more.length);
  };
  if (IsTagOf(tag, "rect")) {
    const Range x = length("x", view.x), y = length("y", view.y);
    const double width = length("width", view.x).Most(), height = length("height", view.y).Most();
    outline.box.Take(x.low, y.low), outline.box.Take(x.high + width, y.high + height);
    outline.length = 2 * (width + height);
  } else if (IsTagOf(tag, "circle") || IsTagOf(tag, "ellipse")) {
    const Range x = length("cx", view.x), y = length("cy", view.y);
    const double r = length("r", diagonal).Most();
    const double rx = std::max(r, length("rx", view.x).Most()), ry = std::max(r, length("ry", view.y).Most());
    outline.box.Take(x.low - rx, y.low - ry), outline.box.Take(x.high + rx, y.high + ry);
    outline.length = 2 * std::numbers::pi * std::max(rx, ry);
  } else if (IsTagOf(tag, "line")) {
    const Range x1 = length("x1", view.x), y1 = length("y1", view.y);
    const Range x2 = length("x2", view.x), y2 = length("y2", view.y);
    for (const Range& x : {x1, x2}) outline.box.Take(x.low, 0), outline.box.Take(x.high, 0);
    outline.box.bottom = std::min(y1.low, y2.low), outline.box.top = std::max(y1.high, y2.high);
    outline.length = std::hypot(outline.box.right - outline.box.left, outline.box.top - outline.box.bottom);
  } else if (IsTagOf(tag, "polyline") || IsTagOf(tag, "polygon")) {
    for (std::string_view points : PropertyValues(tag, "points")) {
      // Each item is a coordinate to the rasteriser, one that is no number 0.
      Pen pen;
      PathItems items(points);
      std::vector<double> n;
      while (!items.AtEnd()) n.push_back(items.IsNumber() ? items.ReadNumber() : (items.ReadOther(), 0));
      for (size_t i = 0; i + 1 < n.size(); i += 2) pen.Draw(i == 0 ? 'M' : 'L', {n[i], n[i + 1]});
      pen.Draw('Z', {});
      take(pen.Drawn());
    }
  } else if (IsTagOf(tag, "path")) {
    for (std::string_view d : PropertyValues(tag, "d")) take(PathOutline(d));
  } else {
    return std::nullopt;
  }
  return outline;
}

void TakeColour(const std::vector<std::string_view>& values, bool& paints, bool& byGradient) {
  if (values.empty()) return;
  paints = std::ranges::any_of(values, [](std::string_view value) { return !value.starts_with("none"); });
  byGradient = std::ranges::any_of(
      values, [](std::string_view value) { return value.find("url(") != std::string_view::npos; });
}

// What the file's style sheets may give an element, taken as given to every one, whatever they select.
struct Sheet {
  bool strokes = false, fillsByGradient = false, strokesByGradient = false;
  double strokeWidth = 0;  // units, the widest

  Sheet(std::string_view svg, Vec2d view, double em) {
    bool fills = false;
    size_t end = 0;  // of the last style sheet: one that holds more style tags is read once
    ForEachTag(svg, [&](std::string_view tag, size_t close) {
      if (!IsTagOf(tag, "style") || tag.ends_with('/') || close < end) return;
      end = std::min(svg.find("</style", close), svg.size());
      const std::string_view rules = svg.substr(close + 1, end - close - 1);
      TakeColour(PropertyValues(rules, "fill"), fills, fillsByGradient);
      TakeColour(PropertyValues(rules, "stroke"), strokes, strokesByGradient);
      for (std::string_view width : PropertyValues(rules, "stroke-width")) {
        strokeWidth = std::max(strokeWidth, std::abs(Clamped(SvgLength(width, glm::length(view), em))));
      }
    });
  }
};

// How an element paints what it holds, as it passes down to what it holds.
struct Paint {
  SvgTransform toPixels;
  Vec2d view{0};  // units of the viewport, which percentages are of
  bool fills = true, fillsByGradient = false;
  bool strokes = false, strokesByGradient = false;
  double strokeWidth = 1;  // units

  // The element's own attributes over those it is given, and whatever the style sheets may add.
  void Take(std::string_view tag, const Sheet& sheet, double em) {
    for (std::string_view value : PropertyValues(tag, "transform")) {
      toPixels = toPixels.Then(ReadSvgTransform(value));
    }
    TakeColour(PropertyValues(tag, "fill"), fills, fillsByGradient);
    TakeColour(PropertyValues(tag, "stroke"), strokes, strokesByGradient);
    strokeWidth =
        Lengths(tag, "stroke-width", glm::length(view) / std::numbers::sqrt2, em, strokeWidth).Most();
    fillsByGradient |= sheet.fillsByGradient;
    if (sheet.strokes) strokes = true, strokeWidth = std::max(strokeWidth, sheet.strokeWidth);
    strokesByGradient |= sheet.strokesByGradient;
  }

  // The pixels of the picture that the box covers, as this paint places it.
  double Covered(const Box& box, Vec2d picture) const {
    if (box.IsEmpty()) return 0;
    Box placed;
    for (const Vec2d corner : {Vec2d(box.left, box.bottom), Vec2d(box.right, box.bottom),
                               Vec2d(box.left, box.top), Vec2d(box.right, box.top)}) {
      const SvgTransform& m = toPixels;
      placed.Take(m.a * corner.x + m.c * corner.y + m.e, m.b * corner.x + m.d * corner.y + m.f);
    }
    const double width = std::min(placed.right, picture.x) - std::max(placed.left, 0.0);
    const double height = std::min(placed.top, picture.y) - std::max(placed.bottom, 0.0);
    return width > 0 && height > 0 ? width * height : 0;
  }

  double Painted(const Outline& outline, Vec2d picture) const {
    double painted = 0;
    if (fills) painted += Covered(outline.box, picture) * (fillsByGradient ? kGradientCost : 1);
    if (strokes && strokeWidth > 0) {
      // No wider than the band along the outline, caps and all; a join's point lies within a width.
      const double stretch = toPixels.Stretch();
      const double band = (outline.length + 2 * strokeWidth) * strokeWidth * stretch * stretch;
      painted += std::min(Covered(outline.box.Grown(strokeWidth), picture), band) *
                 (strokesByGradient ? kGradientCost : 1);
    }
    return painted;
  }
};

SvgTransform Clamped(SvgTransform m) {
  for (double* value : {&m.a, &m.b, &m.c, &m.d, &m.e, &m.f}) *value = Clamped(*value);
  return m;
}

}  // namespace

SvgTransform SvgTransform::Then(const SvgTransform& inner) const {
  return Clamped(SvgTransform{a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                              b * inner.c + d * inner.d, a * inner.e + c * inner.f + e,
                              b * inner.e + d * inner.f + f});
}

double SvgTransform::Stretch() const {
  const double sum = a * a + b * b + c * c + d * d, area = a * d - b * c;
  return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * area * area))) / 2);
}

namespace {

// The functions of a transform list and the numbers that the rasteriser reads for each, up to which it
// passes a function by, and how many it sets before it applies one.
struct TransformFunction {
  std::string_view name;
  size_t most;
  bool (*isSet)(size_t numbers);
};
constexpr TransformFunction kTransformFunctions[] = {
    {"matrix", 6, [](size_t n) { return n == 6; }}, {"translate", 2, [](size_t n) { return n > 0; }},
    {"scale", 2, [](size_t n) { return n > 0; }},   {"rotate", 3, [](size_t n) { return n == 1 || n == 3; }},
    {"skewX", 1, [](size_t n) { return n > 0; }},   {"skewY", 1, [](size_t n) { return n > 0; }}};

// Calls `take(at, function, numbers, isApplied)` for each function of a transform list as the rasteriser
// reads it once those that it leaves out are blanked: a name is matched at any character, and its numbers
// are those between the next "(" and the next ")", where it goes on when it applies the function. It
// leaves out one given more numbers than the function takes, and one given fewer, which it would apply
// with numbers it never set; past either it goes on at the next character. The numbers between a pair of
// brackets are read once, so that the list is read once however many names stand before the brackets.
void ForEachTransform(std::string_view list, auto take) {
  size_t open = list.npos, close = list.npos;
  std::vector<std::pair<size_t, double>> between;  // each number between the brackets: where, and what
  size_t first = 0;                                // of those, the first past the "(" of the name
  std::vector<double> numbers;
  for (size_t at = 0; at < list.size();) {
    const TransformFunction* function = nullptr;
    for (const TransformFunction& named : kTransformFunctions) {
      if (list.substr(at).starts_with(named.name)) function = &named;
    }
    if (!function) {
      ++at;
      continue;
    }
    if (open == list.npos || open < at) open = std::min(list.find('(', at), list.size());
    if (close == list.npos || close < open) {
      close = std::min(list.find(')', open), list.size());
      between.clear(), first = 0;
      for (PathItems items(list.substr(open, close - open)); close < list.size() && !items.AtEnd();) {
        const size_t where = open + items.At();
        if (items.IsNumber()) {
          between.emplace_back(where, items.ReadNumber());
        } else {
          items.ReadOther();
        }
      }
    }
    while (first < between.size() && between[first].first < open) ++first;
    numbers.clear();
    for (size_t i = first; close < list.size() && i < between.size() && numbers.size() <= function->most; ++i)
      numbers.push_back(between[i].second);
    const bool isApplied =
        close < list.size() && numbers.size() <= function->most && function->isSet(numbers.size());
    take(at, *function, numbers, isApplied);
    at = isApplied ? close : at + 1;
  }
}

}  // namespace

SvgTransform ReadSvgTransform(std::string_view list) {
  SvgTransform whole;
  ForEachTransform(
      list, [&](size_t, const TransformFunction& function, const std::vector<double>& n, bool isApplied) {
        if (!isApplied) return;
        const auto at = [&](size_t i, double otherwise) { return i < n.size() ? Clamped(n[i]) : otherwise; };
        const std::string_view name = function.name;
        SvgTransform one;
        if (name == "matrix") {
          one = {at(0, 1), at(1, 0), at(2, 0), at(3, 1), at(4, 0), at(5, 0)};
        } else if (name == "translate") {
          one.e = at(0, 0), one.f = at(1, 0);
        } else if (name == "scale") {
          one.a = at(0, 1), one.d = at(1, one.a);
        } else if (name == "rotate") {
          const double angle = at(0, 0) * std::numbers::pi / 180, x = at(1, 0), y = at(2, 0);
          const SvgTransform turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
          one = SvgTransform{1, 0, 0, 1, x, y}.Then(turn).Then({1, 0, 0, 1, -x, -y});
        } else if (name == "skewX") {
          one.c = Clamped(std::tan(at(0, 0) * std::numbers::pi / 180));
        } else {
          one.b = Clamped(std::tan(at(0, 0) * std::numbers::pi / 180));
        }
        whole = whole.Then(one);
      });
  return whole;
}

std::vector<size_t> SvgTransformsLeftOut(std::string_view list) {
  std::vector<size_t> leftOut;
  ForEachTransform(list,
                   [&](size_t at, const TransformFunction&, const std::vector<double>&, bool isApplied) {
                     if (!isApplied) leftOut.push_back(at);
                   });
  return leftOut;
}

namespace {

// How a view box, or failing one the nominal size, places the units on the picture: as large as fits, by
// the larger of the two scales, as either may be the one the rasteriser keeps.
Paint ViewOf(std::string_view viewBox, double pixelsPerUnit, Vec2d picture) {
  const std::vector<double> box = NumbersIn(viewBox);
  Vec2d view = picture / pixelsPerUnit, origin(0);
  double scale = pixelsPerUnit;
  if (box.size() >= 4 && box[2] > 0 && box[3] > 0) {
    origin = {Clamped(box[0]), Clamped(box[1])}, view = {Clamped(box[2]), Clamped(box[3])};
    scale = Clamped(std::max(scale, std::min(picture.x / view.x, picture.y / view.y)));
  }
  return {.toPixels = {scale, 0, 0, scale, -scale * origin.x, -scale * origin.y}, .view = view};
}

// The rasteriser keeps what a group gives until the group's end, and what a shape gives for the shape
// alone; it passes down nothing from any other element, nor does any other end tag end a group.
double PaintedIn(std::string_view svg, const Paint& view, Vec2d picture) {
  const double em = SvgEm(svg);
  const Sheet sheet(svg, view.view, em);
  std::vector<Paint> around{view};
  double painted = 0;
  ForEachTag(svg, [&](std::string_view tag, size_t) {
    if (tag.starts_with('/')) {
      if (IsTagOf(tag.substr(1), "g") && around.size() > 1) around.pop_back();
      return;
    }
    const bool isGroup = IsTagOf(tag, "g");
    const std::optional<Outline> outline = ShapeOutline(tag, view.view, em);
    if (!isGroup && !outline) return;
    Paint paint = around.back();
    paint.Take(tag, sheet, em);
    if (outline) painted += paint.Painted(*outline, picture);
    if (isGroup && !tag.ends_with('/')) around.push_back(paint);
  });
  return painted;
}

}  // namespace

// The rasteriser takes the view box of the last svg tag, which is not always the root's, and of a tag
// that gives two, the last; whichever paints most is weighed.
double SvgPaintedPixels(std::string_view svg, double pixelsPerUnit, int columns, int rows) {
  const Vec2d picture(columns, rows);
  std::string_view last;
  ForEachTag(svg, [&](std::string_view tag, size_t) {
    if (IsTagOf(tag, "svg")) last = tag;
  });
  double painted = 0;
  const std::string_view root = SvgRootTag(svg);
  std::vector<std::string_view> tags{root};
  if (!last.empty() && (root.empty() || last.data() != root.data() + 1)) tags.push_back(last);
  for (std::string_view tag : tags) {
    std::vector<std::string_view> boxes = PropertyValues(tag, "viewBox");
    if (boxes.size() > 2) boxes.erase(boxes.begin() + 1, boxes.end() - 1);
    if (boxes.empty()) boxes.emplace_back();
    for (std::string_view box : boxes) {
      painted = std::max(painted, PaintedIn(svg, ViewOf(box, pixelsPerUnit, picture), picture));
    }
  }
  return painted;
}

}  // namespace engine
