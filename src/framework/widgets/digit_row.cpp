/*
 * Splits a number into decimal digits and shows them on a row of images, filled from the left.
 */
#include "framework/widgets/digit_row.h"

#include "engine/scene/object.h"

namespace framework {

std::vector<int> DigitsOf(int number, int least, int most) {
  std::vector<int> digits;
  // Digits go in at the front, so 305 grows as 5, 05, 305; with a least of 5, two more rounds give
  // 00305.
  for (; number > 0 || std::ssize(digits) < std::min(least, most); number /= 10) {
    digits.insert(digits.begin(), std::max(number, 0) % 10);
  }
  return std::ssize(digits) > most ? std::vector(most, 9) : digits;
}

void DigitRow::Show(int number, int leastDigits) const {
  const std::vector<int> shown = DigitsOf(number, leastDigits, static_cast<int>(places.size()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i]->object().SetActive(i < shown.size());
    if (i < shown.size()) places[i]->sprite = digits[shown[i]];
  }
}

void DigitRow::Hide() const {
  for (const auto& place : places) place->object().SetActive(false);
}

}  // namespace framework
