// A number drawn with one picture a digit, from the left.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"

namespace framework {

using DigitSprites = std::array<engine::Sprite, 10>;

struct DigitRow {
  std::vector<engine::Ref<engine::Image>> places;
  DigitSprites digits;

  // Hides the places that it does not need. A number too long for them shows the largest that fits.
  void Show(int number, int leastDigits = 1) const;
  void Hide() const;
};

// The digits of a number that is not negative, padded with zeros to `least`, and all nines beyond `most`.
std::vector<int> DigitsOf(int number, int least, int most);

}  // namespace framework
