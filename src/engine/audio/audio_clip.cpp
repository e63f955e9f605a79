#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>

#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// An Ogg page: "OggS", version, flags, granule (8), serial (4), sequence (4), checksum (4), the count of
// segments and their lengths, then the segments.
constexpr size_t kPageHeader = 27, kChecksumAt = 22;
constexpr unsigned char kLastPageFlag = 0x04;

std::uint32_t PageChecksum(std::span<const unsigned char> page) {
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

// Vorbis plays a file cut short or with damaged pages without a word, so its pages are checked first:
// empty when each is whole and sound and the last one ends the stream.
std::string OggDamage(std::span<const unsigned char> bytes) {
  bool ended = false;
  for (size_t at = 0; at < bytes.size();) {
    const auto rest = bytes.subspan(at);
    if (rest.size() < kPageHeader || std::memcmp(rest.data(), "OggS", 4) != 0) return "a page is garbled";
    const size_t segments = rest[kPageHeader - 1];
    if (rest.size() < kPageHeader + segments) return "it is cut short";
    size_t size = kPageHeader + segments;
    for (size_t segment = 0; segment < segments; ++segment) size += rest[kPageHeader + segment];
    if (rest.size() < size) return "it is cut short";
    std::uint32_t stored = 0;
    for (int byte = 3; byte >= 0; --byte) stored = (stored << 8) | rest[kChecksumAt + byte];
    if (PageChecksum(rest.first(size)) != stored) return "a page is damaged";
    ended = (rest[5] & kLastPageFlag) != 0;
    at += size;
  }
  return ended ? "" : "it is cut short";
}

float MeasureSeconds(const std::string& file, std::string_view path) {
  const std::string bytes = ReadAsset(path);
  const std::string damage = OggDamage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
  if (!damage.empty()) throw Error("{}: damaged Ogg Vorbis: {}", file, damage);
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) throw Error("{}: missing, or not Ogg Vorbis", file);
  const double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  return static_cast<float>(seconds);
}

}  // namespace

struct AudioClip::Data {
  std::string name;
  std::string file;
  float length = 0;
  std::vector<AudioClip> takes;
  mutable size_t turn = 0;  // plays so far, which pick the next take
};

AudioClip AudioClip::Load(const std::string& path) {
  AudioClip& clip = Service<std::map<std::string, AudioClip>>()[path];
  if (!clip) {
    const std::filesystem::path file = AssetPath(path);
    clip.data = std::make_shared<Data>(Data{file.stem(), file, MeasureSeconds(file, path)});
  }
  return clip;
}

AudioClip AudioClip::InTurn(const std::string& name, std::vector<AudioClip> takes) {
  if (takes.empty()) throw Error("{}: a clip of takes needs at least one", name);
  float longest = 0;
  for (const AudioClip& take : takes) longest = std::max(longest, take.Length());
  AudioClip clip;
  clip.data = std::make_shared<Data>(Data{name, takes.front().File(), longest, std::move(takes)});
  return clip;
}

const AudioClip& AudioClip::NextTake() const {
  if (!HasTakes()) return *this;
  return data->takes[data->turn++ % data->takes.size()];
}

bool AudioClip::HasTakes() const { return data && !data->takes.empty(); }

const std::string& AudioClip::Name() const { return Described().name; }

const std::string& AudioClip::File() const { return Described().file; }

float AudioClip::Length() const { return Described().length; }

const AudioClip::Data& AudioClip::Described() const {
  static const Data kNone;
  return data ? *data : kNone;
}

}  // namespace engine
