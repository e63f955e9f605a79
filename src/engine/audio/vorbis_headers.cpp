/*
 * Vets an Ogg Vorbis file by parsing the headers of each stream in it. `CheckOggVorbis` has the
 * pages checked first, which yields each stream's opening packets, then passes these to
 * `ReadHeaders`, which reads identification, comments and setup in that order. A failed check
 * throws a `Fault` from any depth; the two public functions catch it and return its reason, an
 * empty string meaning that nothing was found wrong.
 */
#include "engine/audio/vorbis_headers.h"

#include <fmt/format.h>

#include "engine/audio/vorbis_bits.h"

namespace engine {
namespace vorbis {
namespace {

constexpr int kShortestBlock = 64, kLongestBlock = 8192;  // samples
// Streams joined end to end: a few more than an album's tracks.
constexpr size_t kMostLinks = 64;

// Each header starts with its type and "vorbis".
Bits Open(const Packet& packet, int type, std::string_view name) {
  // The reader only views the packet, which must outlive it. It is returned standing at byte 7,
  // just after the name.
  Bits bits(packet);
  Require(bits.Read(8) == static_cast<std::uint32_t>(type), fmt::format("the {} header is missing", name));
  for (const char letter : std::string_view("vorbis")) {
    Require(bits.Read(8) == static_cast<unsigned char>(letter),
            fmt::format("the {} header is garbled", name));
  }
  return bits;
}

struct Identity {
  int channels = 0;
  std::uint32_t rate = 0;  // frames a second
  bool operator==(const Identity&) const = default;
};

Identity ReadIdentification(const Packet& packet) {
  Bits bits = Open(packet, 1, "identification");
  Require(bits.Read(32) == 0, "the Vorbis version is unknown");
  // Braces evaluate their items from left to right, which the two reads rely on: the channels come
  // before the rate in the packet.
  const Identity identity{static_cast<int>(bits.Read(8)), bits.Read(32)};
  Require(identity.channels > 0, "it has no channels");
  Require(identity.channels <= kMostVorbisChannels,
          fmt::format("it has {} channels, where a sound has {} at most", identity.channels,
                      kMostVorbisChannels));
  Require(identity.rate > 0, "it has no sample rate");
  Require(kLowestVorbisRate <= identity.rate && identity.rate <= kHighestVorbisRate,
          fmt::format("its sample rate of {} Hz lies outside the {} to {} Hz that a device plays",
                      identity.rate, kLowestVorbisRate, kHighestVorbisRate));
  // The bitrates are not used, but must be read to reach the block sizes.
  for (int bitrate = 0; bitrate < 3; ++bitrate) bits.Read(32);
  // Each size is stored as a power of two, the short one in the lower half of the byte: 0xB8 gives
  // 256 and 2048. Four bits could claim up to 32768, hence the range check.
  const int shortBlock = 1 << bits.Read(4), longBlock = 1 << bits.Read(4);
  Require(kShortestBlock <= shortBlock && shortBlock <= longBlock && longBlock <= kLongestBlock,
          "its block sizes are out of range");
  Require(bits.Flag(), "the identification header is garbled");
  return identity;
}

void ReadComments(const Packet& packet) {
  Bits bits = Open(packet, 3, "comment");
  bits.SkipBytes(bits.Read(32));  // the encoder's name
  const std::uint32_t count = bits.Read(32);
  // Each comment takes at least the four bytes of its length, so 40 bytes left can hold 10 at
  // most. A count beyond that is refused before the loop starts.
  Require(count <= bits.BytesLeft() / 4, "the comment header is cut short");
  for (std::uint32_t comment = 0; comment < count; ++comment) bits.SkipBytes(bits.Read(32));
  Require(bits.Flag(), "the comment header is garbled");
}

void ReadSetup(const Packet& packet, int channels) {
  Bits bits = Open(packet, 5, "setup");
  // The count is stored less one, so a byte of 0 means one book and 255 means 256. The books have
  // to be read in order, as each starts at the bit where the last one ended.
  std::vector<Codebook> books(bits.Read(8) + 1);
  for (Codebook& book : books) book = ReadCodebook(bits);
  ReadSetupRest(bits, books, channels);
}

Identity ReadHeaders(std::span<const Packet> headers) {
  // The page check hands over three packets at most, so this fails when a stream holds fewer.
  Require(headers.size() == 3, "its headers are missing");
  const Identity identity = ReadIdentification(headers[0]);
  ReadComments(headers[1]);
  ReadSetup(headers[2], identity.channels);
  return identity;
}

}  // namespace
}  // namespace vorbis

std::string CheckVorbisHeaders(std::span<const Packet> headers) {
  try {
    vorbis::ReadHeaders(headers);
    return {};
  } catch (const vorbis::Fault& fault) {
    return fault.reason;
  }
}

// Streams joined end to end play one after the other, as a player of such a file expects, so long as each
// has sound headers; they must share their channels and rate, since a sound keeps one of each.
std::string CheckOggVorbis(std::span<const unsigned char> bytes) {
  std::vector<std::vector<Packet>> links;
  const std::string damage = CheckOggPages(bytes, 3, links);
  if (!damage.empty()) return "damaged Ogg Vorbis: " + damage;
  // Comes before any header is parsed, which bounds the work below: 64 streams pass, 65 do not.
  if (links.size() > vorbis::kMostLinks) {
    return fmt::format("refused Ogg Vorbis: it joins {} streams, more than {}", links.size(),
                       vorbis::kMostLinks);
  }
  try {
    // There is a first stream here, since the page check reports a file without any as cut short.
    const vorbis::Identity first = vorbis::ReadHeaders(links.front());
    // Streams are counted from one in the message, so `link` 1 is reported as stream 2.
    for (size_t link = 1; link < links.size(); ++link) {
      vorbis::Require(
          vorbis::ReadHeaders(links[link]) == first,
          fmt::format("its stream {} has other channels or another rate than the first", link + 1));
    }
    return {};
  } catch (const vorbis::Fault& fault) {
    return "refused Vorbis headers: " + fault.reason;
  }
}

}  // namespace engine
