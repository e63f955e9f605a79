#include "engine/audio/ogg_pages.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <set>

namespace engine {
namespace {

// An Ogg page: "OggS", version, flags, granule (8), serial (4), sequence (4), checksum (4), the count of
// segments and their lengths, then the segments. A packet ends with a segment shorter than 255 bytes.
constexpr size_t kPageHeader = 27, kSerialAt = 14, kChecksumAt = 22;
constexpr unsigned char kContinuesFlag = 0x01, kFirstPageFlag = 0x02, kLastPageFlag = 0x04;
constexpr size_t kWholeSegment = 255;

}  // namespace

std::uint32_t OggPageChecksum(std::span<const unsigned char> page) {
  static const auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t entry = 0; entry < 256; ++entry) {
      std::uint32_t value = entry << 24;
      for (int bit = 0; bit < 8; ++bit)
        value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04C11DB7u : value << 1;
      table[entry] = value;
    }
    return table;
  }();
  std::uint32_t sum = 0;
  for (size_t at = 0; at < page.size(); ++at) {
    const unsigned char byte = at >= kChecksumAt && at < kChecksumAt + 4 ? 0 : page[at];
    sum = (sum << 8) ^ kTable[((sum >> 24) ^ byte) & 0xFF];
  }
  return sum;
}

size_t OggPageLength(std::span<const unsigned char> bytes) {
  if (bytes.size() < kPageHeader || std::memcmp(bytes.data(), "OggS", 4) != 0) return 0;
  const size_t segments = bytes[kPageHeader - 1];
  if (bytes.size() < kPageHeader + segments) return 0;
  size_t size = kPageHeader + segments;
  for (size_t segment = 0; segment < segments; ++segment) size += bytes[kPageHeader + segment];
  return bytes.size() < size ? 0 : size;
}

namespace {

// Whether a page leaves its last packet to the next one; a page of no segments leaves it as it was.
bool LeavesAPacketOpen(std::span<const unsigned char> page, bool wasOpen) {
  const size_t segments = page[kPageHeader - 1];
  return segments == 0 ? wasOpen : page[kPageHeader + segments - 1] == kWholeSegment;
}

std::uint32_t ReadWord(std::span<const unsigned char> bytes, size_t at) {
  std::uint32_t word = 0;
  for (int byte = 3; byte >= 0; --byte) word = (word << 8) | bytes[at + byte];
  return word;
}

// Adds a page's segments to the packets that open the stream, until `count` are whole. The last packet
// is unfinished while `isOpen`.
void Collect(std::span<const unsigned char> page, size_t count, std::vector<Packet>& opening, bool& isOpen) {
  const size_t segments = page[kPageHeader - 1];
  const unsigned char* data = &page[kPageHeader + segments];
  for (size_t segment = 0; segment < segments; ++segment) {
    const size_t length = page[kPageHeader + segment];
    if (!isOpen && opening.size() == count) return;
    if (!isOpen) opening.emplace_back();
    opening.back().insert(opening.back().end(), data, data + length);
    isOpen = length == kWholeSegment;
    data += length;
  }
}

}  // namespace

std::string CheckOggPages(std::span<const unsigned char> bytes, size_t count,
                          std::vector<std::vector<Packet>>& links) {
  links.clear();
  bool ended = true, isOpen = false, continues = false;
  std::uint32_t serial = 0;
  std::set<std::uint32_t> serials;  // of the streams so far, which a decoder tells apart by them alone
  for (size_t at = 0; at < bytes.size();) {
    const auto rest = bytes.subspan(at);
    if (rest.size() < kPageHeader || std::memcmp(rest.data(), "OggS", 4) != 0) return "a page is garbled";
    const size_t size = OggPageLength(rest);
    if (size == 0) return "it is cut short";
    if (OggPageChecksum(rest.first(size)) != ReadWord(rest, kChecksumAt)) return "a page is damaged";
    if (ended) {
      // Only a stream of its own, opened afresh, may follow one that has ended.
      const bool opens = (rest[5] & kFirstPageFlag) != 0;
      if (!links.empty() && (!opens || ReadWord(rest, kSerialAt) == serial)) {
        return "a page follows the end of the stream";
      }
      serial = ReadWord(rest, kSerialAt);
      if (!serials.insert(serial).second) return "a stream takes the serial number of one before it";
      if (isOpen) links.back().pop_back();
      links.emplace_back();
      ended = isOpen = continues = false;
    }
    if (ReadWord(rest, kSerialAt) != serial) return "it holds more than one stream at once";
    // A decoder skips the start of a page that says it goes on from the last one when nothing is left
    // open, so the packets checked here would not be those it reads.
    if (((rest[5] & kContinuesFlag) != 0) != continues) return "a page's continuation flag is wrong";
    continues = LeavesAPacketOpen(rest, continues);
    Collect(rest.first(size), count, links.back(), isOpen);
    ended = (rest[5] & kLastPageFlag) != 0;
    at += size;
  }
  if (links.empty() || !ended) return "it is cut short";
  if (isOpen) links.back().pop_back();
  return "";
}

}  // namespace engine
