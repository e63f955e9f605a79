#include "engine/audio/decoding.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/audio/vorbis_headers.h"
#include "engine/core/error.h"

namespace engine {
namespace {

// Vorbis reading from memory: the bytes and how far it has read.
struct Reading {
  Bytes bytes;
  size_t at = 0;

  static size_t Read(void* into, size_t size, size_t count, void* reading) {
    auto& self = *static_cast<Reading*>(reading);
    const size_t taken = std::min(size * count, self.bytes.size() - self.at);
    std::memcpy(into, self.bytes.data() + self.at, taken);
    self.at += taken;
    return size == 0 ? 0 : taken / size;
  }
  static int Seek(void* reading, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<Reading*>(reading);
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at : self.bytes.size();
    if (from + offset < 0 || from + offset > static_cast<ogg_int64_t>(self.bytes.size())) return -1;
    self.at = static_cast<size_t>(from + offset);
    return 0;
  }
  static long Tell(void* reading) { return static_cast<long>(static_cast<Reading*>(reading)->at); }
};

// Where a channel of a file sounds in stereo.
struct Pan {
  float left = 0, right = 0;
};

// Files of more than two channels are mixed down, each count in the order that the format gives it: for
// five-point-one front left, centre, front right, rear left, rear right, low effects. The centre reaches
// both sides and the sides and backs their own at 1/sqrt(2); the low effects, which no stereo speaker
// carries, are left out. Each side's gains then add to 1, so that nothing sounds louder than in the file.
std::vector<Pan> MixDown(int channels) {
  constexpr float kPart = 0.70710678f;
  constexpr Pan kLeft{1, 0}, kRight{0, 1}, kCentre{kPart, kPart}, kBackLeft{kPart, 0}, kBackRight{0, kPart},
      kBackCentre{kPart * kPart, kPart * kPart}, kLowEffects{};
  static const std::vector<Pan> kLayouts[] = {
      {kLeft, kCentre, kRight},
      {kLeft, kRight, kBackLeft, kBackRight},
      {kLeft, kCentre, kRight, kBackLeft, kBackRight},
      {kLeft, kCentre, kRight, kBackLeft, kBackRight, kLowEffects},
      {kLeft, kCentre, kRight, kBackLeft, kBackRight, kBackCentre, kLowEffects},
      {kLeft, kCentre, kRight, kBackLeft, kBackRight, kBackLeft, kBackRight, kLowEffects}};
  std::vector<Pan> pans = kLayouts[channels - 3];
  Pan sum;
  for (const Pan& pan : pans) sum = {sum.left + pan.left, sum.right + pan.right};
  for (Pan& pan : pans) pan = {pan.left / sum.left, pan.right / sum.right};
  return pans;
}

// How a file's channels become a sound's: one or two as they are, more mixed down to two.
struct ChannelMix {
  int file = 1;
  std::vector<Pan> pans;  // empty when they are kept

  int Kept() const { return pans.empty() ? file : 2; }
};

}  // namespace

// The decoder reads from `reading`, which lives as long as it.
struct VorbisStream::File {
  OggVorbis_File handle{};
  Reading reading;
  ChannelMix channels;
};

namespace {

constexpr int kChunkFrames = 4096;  // asked of the decoder at once
// The length that a file claims is only its last page's word, so it guides the room set aside up to here.
constexpr ogg_int64_t kMostFramesSetAside = 48000 * 60;

// Appends what one call to the decoder gives: 0 at the end of the stream, less than 0 where it cannot go on.
// A gap in the data is stepped over.
long ReadChunk(OggVorbis_File& vorbis, std::vector<float>& samples, long frames, const ChannelMix& channels) {
  float** channelSamples = nullptr;
  int section = 0;
  long got = OV_HOLE;
  while (got == OV_HOLE) got = ov_read_float(&vorbis, &channelSamples, static_cast<int>(frames), &section);
  if (got > 0 && ov_info(&vorbis, section)->channels != channels.file) return -1;  // a joined stream changed
  for (long frame = 0; frame < got; ++frame) {
    if (channels.pans.empty()) {
      for (int channel = 0; channel < channels.file; ++channel)
        samples.push_back(channelSamples[channel][frame]);
      continue;
    }
    Pan mixed;
    for (int channel = 0; channel < channels.file; ++channel) {
      const float sample = channelSamples[channel][frame];
      mixed = {mixed.left + sample * channels.pans[channel].left,
               mixed.right + sample * channels.pans[channel].right};
    }
    samples.push_back(mixed.left);
    samples.push_back(mixed.right);
  }
  return got;
}

// Opened on streams joined end to end, the decoder may stand past the first of them, as it does when that
// one is short, and would leave it unplayed: so it is sent back to the start.
void OpenFromMemory(OggVorbis_File& vorbis, Reading& reading, const std::string& name) {
  const ov_callbacks callbacks{Reading::Read, Reading::Seek, nullptr, Reading::Tell};
  if (ov_open_callbacks(&reading, &vorbis, nullptr, 0, callbacks) != 0) {
    throw Error("{}: missing, or not Ogg Vorbis", name);
  }
  if (ov_streams(&vorbis) > 1 && ov_pcm_seek(&vorbis, 0) != 0) {
    ov_clear(&vorbis);
    throw Error("{}: its first stream cannot be found", name);
  }
}

// The bytes were checked, so their channels and rate are in bounds; should a decoder see other ones, they
// are refused all the same, as no mixer could step through them.
ChannelMix Open(OggVorbis_File& vorbis, Reading& reading, const std::string& name, std::uint32_t& rate) {
  OpenFromMemory(vorbis, reading, name);
  const vorbis_info* info = ov_info(&vorbis, -1);
  if (info->channels < 1 || info->channels > kMostVorbisChannels || info->rate < 1 ||
      info->rate > kHighestVorbisRate) {
    ov_clear(&vorbis);
    throw Error("{}: {} channels at {} Hz, which no sound plays", name, info->channels, info->rate);
  }
  rate = static_cast<std::uint32_t>(info->rate);
  return {info->channels, info->channels > 2 ? MixDown(info->channels) : std::vector<Pan>()};
}

}  // namespace

SoundMeasure MeasureSound(Bytes bytes, const std::string& name) {
  Reading reading{bytes};
  OggVorbis_File vorbis;
  OpenFromMemory(vorbis, reading, name);
  const double seconds = ov_time_total(&vorbis, -1);
  const double frames = static_cast<double>(std::max<ogg_int64_t>(ov_pcm_total(&vorbis, -1), 0));
  const int channels = ov_info(&vorbis, -1)->channels;
  ov_clear(&vorbis);
  return {static_cast<float>(seconds), frames * channels};
}

std::shared_ptr<const DecodedSound> DecodeWhole(Bytes bytes, const std::string& name) {
  auto decoded = std::make_shared<DecodedSound>();
  Reading reading{bytes};
  OggVorbis_File vorbis;
  const ChannelMix channels = Open(vorbis, reading, name, decoded->rate);
  decoded->channels = channels.Kept();
  const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
  if (frames > 0 && frames <= kMostFramesSetAside) {
    decoded->samples.reserve(static_cast<size_t>(frames) * decoded->channels);
  }
  const double mostFrames = std::min(static_cast<double>(kLongestDecodedWhole) * decoded->rate,
                                     kMostSamplesDecodedWhole / channels.file);
  const auto most = static_cast<size_t>(mostFrames) * static_cast<size_t>(decoded->channels);
  try {
    long got = 0;
    std::vector<float> chunk;
    while (decoded->samples.size() < most && (got = ReadChunk(vorbis, chunk, kChunkFrames, channels)) > 0) {
      std::ranges::transform(chunk, std::back_inserter(decoded->samples), DecodedSound::Stored);
      chunk.clear();
    }
    if (got < 0) throw Error("{}: cannot be decoded", name);
  } catch (...) {
    ov_clear(&vorbis);
    throw;
  }
  ov_clear(&vorbis);
  decoded->samples.resize(std::min(decoded->samples.size(), most));
  return decoded;
}

// The decoder builds its tables and its working memory on its first packets. Those are decoded here, on
// the game's thread, so that the device's thread, which reads on, never allocates.
VorbisStream::VorbisStream(Bytes bytes, const std::string& name, bool loop)
    : vorbis(std::make_unique<File>(File{.reading = {bytes}})), loop(loop) {
  const ChannelMix opened = Open(vorbis->handle, vorbis->reading, name, rate);
  channels = opened.Kept();
  vorbis->channels = opened;
  primed.reserve(static_cast<size_t>(kPrimedFrames) * channels);
  while (static_cast<long>(primed.size()) < kPrimedFrames * channels) {
    const long room = kPrimedFrames - static_cast<long>(primed.size()) / channels;
    if (ReadChunk(vorbis->handle, primed, room, vorbis->channels) <= 0) break;
  }
}

VorbisStream::~VorbisStream() { ov_clear(&vorbis->handle); }

long VorbisStream::Read(std::vector<float>& samples, long frames) {
  const long fromPrimed = std::min(frames, static_cast<long>(primed.size()) / channels);
  samples.insert(samples.end(), primed.begin(), primed.begin() + fromPrimed * channels);
  primed.erase(primed.begin(), primed.begin() + fromPrimed * channels);
  long read = fromPrimed;
  bool rewound = false;  // once a call: a stream of no frames must not spin
  while (read < frames) {
    const long got = ReadChunk(vorbis->handle, samples, frames - read, vorbis->channels);
    if (got < 0) break;  // the device's thread reads streams: what cannot be decoded ends, and throws nothing
    read += got;
    if (got > 0) {
      rewound = false;
      continue;
    }
    if (!loop || rewound || ov_pcm_seek(&vorbis->handle, 0) != 0) break;
    rewound = true;
  }
  return read;
}

}  // namespace engine
