/*
 * Reads the longer side of a PNG or JPEG from its header bytes, and runs the full decoder only
 * when that side is within the limit.
 */
#include "sdk/promotion/untrusted_picture.h"

#include <algorithm>

#include "engine/core/error.h"

namespace sdk {
namespace {

using namespace std::string_view_literals;

// A big-endian number; bytes past the end are left out.
unsigned NumberAt(std::string_view bytes, size_t offset, size_t length) {
  unsigned number = 0;
  // substr throws when it starts past the end, hence the min. The bytes must be unsigned, or 0xFF
  // could extend its sign over the number. The bytes 08 00 give 2048.
  for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length))
    number = number << 8 | byte;
  return number;
}

// Walks the segments up to the frame header.
std::optional<unsigned> LongerJpegSide(std::string_view bytes) {
  // A segment's length counts its own two bytes but not the marker's. A segment at 2 with length
  // 16 is thus followed by one at 20. Past the end the marker reads as 0, which ends the walk.
  for (size_t at = 2;; at += 2 + NumberAt(bytes, at + 2, 2)) {
    const unsigned marker = NumberAt(bytes, at, 2);
    if (marker >= 0xFFC0 && marker <= 0xFFC2)
      return std::max(NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 7, 2));
    const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
    const bool isRemark = (marker >= 0xFFE0 && marker <= 0xFFEF) || marker == 0xFFFE;
    if (!isTable && !isRemark) return std::nullopt;
  }
}

std::optional<unsigned> LongerSide(std::string_view bytes) {
  // The sv suffix keeps the zero bytes, at which a plain literal would be cut short.
  if (bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv))
    return std::max(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
  return bytes.starts_with("\xFF\xD8") ? LongerJpegSide(bytes) : std::nullopt;
}

}  // namespace

std::optional<engine::Picture> DecodeUntrustedPicture(std::string_view bytes) {
  const std::optional<unsigned> side = LongerSide(bytes);
  if (!side || *side > kLargestPictureSide) return std::nullopt;
  try {
    return engine::DecodePicture(bytes, "a downloaded picture");
  } catch (const engine::Error&) {
    return std::nullopt;
  }
}

}  // namespace sdk
