// Shows a sprite in the object's rectangle; without a sprite it shows nothing.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Fit {
    kStretch,     // fills the rectangle, in slices when the sprite has a border
    kKeepAspect,  // as large as fits, centred
    kCover,       // fills the rectangle undistorted; what sticks out is cut off
  };
  // The side from which `fillAmount` uncovers the picture. The round ones start at the top.
  enum class Fill { kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise, kAnticlockwise };

  Sprite sprite;
  Fit fit = Fit::kStretch;
  Fill fill = Fill::kFromLeft;
  float fillAmount = 1;     // 0 to 1
  bool isAdditive = false;  // adds light instead of covering

  void SetNativeSize() { GetRect().SetSize(sprite.NativeSize()); }

  void Paint(Painter& painter, const Box2& box) const override;
  bool IsOpaque() const override;
};

}  // namespace engine
