// The pages of an Ogg file, checked before a decoder sees them, and the packets that open its stream.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

using Packet = std::vector<unsigned char>;

// Empty when every page is whole and sound, all belong to one stream and the last one ends it; else the
// reason. `opening` gets the stream's first `count` packets, or fewer when it holds fewer.
std::string CheckOggPages(std::span<const unsigned char> bytes, size_t count, std::vector<Packet>& opening);

}  // namespace engine
