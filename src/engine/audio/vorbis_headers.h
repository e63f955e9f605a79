// Checks the three packets that open a Vorbis stream: identification, comments and setup. The decoders
// trust them, so a bent field can make them divide by zero, loop for ever or read out of bounds.
#pragma once

#include <span>
#include <string>

#include "engine/audio/ogg_pages.h"

namespace engine {

// Empty when the headers describe a stream that a decoder can play safely; else the reason.
std::string CheckVorbisHeaders(std::span<const Packet> headers);

// Checks a whole file, its pages and then its headers: empty when it is safe to decode; else the reason.
std::string CheckOggVorbis(std::span<const unsigned char> bytes);

}  // namespace engine
