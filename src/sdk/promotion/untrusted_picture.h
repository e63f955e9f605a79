// Decoding a picture that came from the network.
#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/picture.h"

namespace sdk {

inline constexpr unsigned kLargestPictureSide = 2048;  // pixels

// Nothing unless it is a sound PNG or JPEG within that limit. The size is read from the header first,
// because a few bytes can claim gigabytes of pixels.
std::optional<engine::Picture> DecodeUntrustedPicture(std::string_view bytes);

}  // namespace sdk
