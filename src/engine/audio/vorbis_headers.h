// Checks the three packets that open a Vorbis stream: identification, comments and setup. The decoders
// trust them, so a bent field can make them divide by zero, loop for ever or read out of bounds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/ogg_pages.h"

namespace engine {

// Frames a second that sound devices play; beyond them a rate is a bent field, through which no mixer could
// step.
inline constexpr std::uint32_t kLowestVorbisRate = 8000, kHighestVorbisRate = 192000;
// Beyond eight the format leaves the order of the channels to each program, so none could be mixed down.
inline constexpr int kMostVorbisChannels = 8;

// Empty when the headers describe a stream that a decoder can play safely; else the reason.
std::string CheckVorbisHeaders(std::span<const Packet> headers);

// Checks a whole file, its pages and then its headers: empty when it is safe to decode; else the reason.
std::string CheckOggVorbis(std::span<const unsigned char> bytes);

}  // namespace engine
