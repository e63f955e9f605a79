// A picture for the canvas: a small value that is cheap to copy and compare. Pixels are only made
// when it is drawn.
//
// An SVG's root element may say how it stretches: data-border="left top right bottom" keeps those
// margins undistorted (nine slices), and data-tile="true" repeats what lies between them. With
// margins on one axis only, the picture is first scaled as a whole to fit the other.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/picture.h"
#include "engine/core/math.h"

namespace engine {

// The most pixels that either side of a vector sprite is drawn with, however large it is shown.
constexpr float kLargestRaster = 2560;

class Sprite {
 public:
  struct Slicing {
    Vec2 low{0};   // the left and bottom margins
    Vec2 high{0};  // the right and top margins
    bool tiles = false;

    bool IsUsed() const { return tiles || low + high != Vec2(0); }
  };

  Sprite() = default;
  // A PNG, JPEG or SVG in the asset folder ("ui/icons/gold.svg"); throws an Error when it is not.
  Sprite(const std::string& path);
  Sprite(const char* path) : Sprite(std::string(path)) {}
  // A picture made while running, such as a downloaded one.
  explicit Sprite(Picture picture);
  // Plain white: an Image tints it to any flat colour.
  static Sprite Solid();

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const;  // empty unless it came from a file
  Vec2 NativeSize() const;          // canvas units: one to a pixel, or to an SVG's own unit
  Slicing Slices() const;

  // For drawing: a number of its own, and its pixels at about `scale` times the native size.
  int Id() const;
  bool IsVector() const;
  Picture Rasterise(float scale) const;

 private:
  struct Source;
  struct Library;
  std::shared_ptr<const Source> source_;
};

}  // namespace engine
