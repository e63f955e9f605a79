// The text of an SVG as the game reads it before the rasteriser sees it: the root element's attributes,
// whether the file is whole, what the rasteriser would misread, and what drawing it would cost.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// The root element's start tag, past any declaration, comment or doctype; empty when there is none.
std::string_view SvgRootTag(std::string_view svg);

// The value of an attribute of the root element, or nothing. Attributes may be parted by any white
// space, with white space around their "=".
std::string SvgRootAttribute(std::string_view svg, std::string_view name);

// The first four numbers of a root attribute, parted by white space or commas; zeros for those missing.
Vec4 SvgRootNumbers(std::string_view svg, std::string_view name);

// The rasteriser draws what is left of a file cut short without a word, so its root must be closed;
// only white space, comments and processing instructions may follow.
bool IsWholeSvg(std::string_view svg);

// In its own units: its width and height, or its viewBox's.
Vec2 SvgSize(std::string_view svg);

// The text with what the rasteriser would misread mended: a gradient of one stop, which SVG paints as
// that stop's colour, is given a second stop like it; so is every gradient's first stop, however many
// follow, so that no comment or attribute can make the rasteriser count its stops otherwise. A transform
// function given too few numbers, which the rasteriser would apply with numbers it never set, or too many,
// is left out, and a style rule left open, which it would apply with declarations that are not there, is
// closed.
std::string MendedSvg(std::string_view svg);

// Throws an Error that carries `name` when drawing it at that many pixels to its unit, on a picture
// `columns` by `rows`, would take the rasteriser longer than a picture is worth: a few bytes of text can
// ask for dashes and round joins by the billion, strokes wider than the picture at every corner of a long
// path, a path whose edges cross each other thousands of times, shapes by the ten thousand, or shapes
// that cover the whole picture by the hundred.
void CheckSvgWork(std::string_view svg, float pixelsPerUnit, int columns, int rows, std::string_view name);

}  // namespace engine
