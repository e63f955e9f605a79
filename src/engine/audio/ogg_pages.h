// The pages of an Ogg file, checked before a decoder sees them, and the packets that open its stream.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

using Packet = std::vector<unsigned char>;

// Empty when every page is whole and sound, and the file is one stream or several joined end to end, each
// with a serial number of its own, the last of whose pages ends it; else the reason. `links` gets each
// stream's first `count` packets, or fewer when it holds fewer.
std::string CheckOggPages(std::span<const unsigned char> bytes, size_t count,
                          std::vector<std::vector<Packet>>& links);

// The length of the page that starts `bytes`; 0 when it is garbled or cut short.
size_t OggPageLength(std::span<const unsigned char> bytes);

// What a page's header should hold as its checksum: CRC-32 with those four bytes taken as 0.
std::uint32_t OggPageChecksum(std::span<const unsigned char> page);

}  // namespace engine
