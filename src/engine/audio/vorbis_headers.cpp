#include "engine/audio/vorbis_headers.h"

#include <fmt/format.h>

#include "engine/audio/vorbis_bits.h"

namespace engine {
namespace vorbis {
namespace {

constexpr int kShortestBlock = 64, kLongestBlock = 8192;  // samples

// Each header starts with its type and "vorbis".
Bits Open(const Packet& packet, int type, std::string_view name) {
  Bits bits(packet);
  Require(bits.Read(8) == static_cast<std::uint32_t>(type), fmt::format("the {} header is missing", name));
  for (const char letter : std::string_view("vorbis")) {
    Require(bits.Read(8) == static_cast<unsigned char>(letter),
            fmt::format("the {} header is garbled", name));
  }
  return bits;
}

// Gives the count of channels.
int ReadIdentification(const Packet& packet) {
  Bits bits = Open(packet, 1, "identification");
  Require(bits.Read(32) == 0, "the Vorbis version is unknown");
  const int channels = static_cast<int>(bits.Read(8));
  Require(channels > 0, "it has no channels");
  Require(bits.Read(32) > 0, "it has no sample rate");
  for (int bitrate = 0; bitrate < 3; ++bitrate) bits.Read(32);
  const int shortBlock = 1 << bits.Read(4), longBlock = 1 << bits.Read(4);
  Require(kShortestBlock <= shortBlock && shortBlock <= longBlock && longBlock <= kLongestBlock,
          "its block sizes are out of range");
  Require(bits.Flag(), "the identification header is garbled");
  return channels;
}

void ReadComments(const Packet& packet) {
  Bits bits = Open(packet, 3, "comment");
  bits.SkipBytes(bits.Read(32));  // the encoder's name
  const std::uint32_t count = bits.Read(32);
  Require(count <= bits.BytesLeft() / 4, "the comment header is cut short");
  for (std::uint32_t comment = 0; comment < count; ++comment) bits.SkipBytes(bits.Read(32));
  Require(bits.Flag(), "the comment header is garbled");
}

void ReadSetup(const Packet& packet, int channels) {
  Bits bits = Open(packet, 5, "setup");
  std::vector<Codebook> books(bits.Read(8) + 1);
  for (Codebook& book : books) book = ReadCodebook(bits);
  ReadSetupRest(bits, books, channels);
}

}  // namespace
}  // namespace vorbis

std::string CheckVorbisHeaders(std::span<const Packet> headers) {
  try {
    vorbis::Require(headers.size() == 3, "its headers are missing");
    const int channels = vorbis::ReadIdentification(headers[0]);
    vorbis::ReadComments(headers[1]);
    vorbis::ReadSetup(headers[2], channels);
    return {};
  } catch (const vorbis::Fault& fault) {
    return fault.reason;
  }
}

std::string CheckOggVorbis(std::span<const unsigned char> bytes) {
  std::vector<Packet> headers;
  const std::string damage = CheckOggPages(bytes, 3, headers);
  if (!damage.empty()) return "damaged Ogg Vorbis: " + damage;
  const std::string fault = CheckVorbisHeaders(headers);
  return fault.empty() ? "" : "refused Vorbis headers: " + fault;
}

}  // namespace engine
