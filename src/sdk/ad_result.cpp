/*
 * Turns the two enums into text, PushType through a switch and AdPlayResultCode through
 * kAdOutcomes, so a new result code needs only a new row there.
 */
#include "sdk/ad_result.h"

#include <algorithm>

namespace sdk {

std::string ToString(PushType type) {
  switch (type) {
    case PushType::AD:
      return "AD";
    case PushType::Video:
      return "Video";
    case PushType::ZarvWall:
      return "ZarvWall";
  }
  // A value without an enumerator, such as 2, comes out as "2".
  return std::to_string(static_cast<int>(type));
}

std::string ToString(AdPlayResultCode code) {
  const auto* known = std::ranges::find(kAdOutcomes, code, &AdOutcome::code);
  return known == std::end(kAdOutcomes) ? std::to_string(static_cast<int>(code)) : known->name;
}

}  // namespace sdk
