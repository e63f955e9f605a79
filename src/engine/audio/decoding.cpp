#include "engine/audio/decoding.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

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

}  // namespace

// The decoder reads from `reading`, which lives as long as it.
struct VorbisStream::File {
  OggVorbis_File handle{};
  Reading reading;
};

namespace {

constexpr int kChunkFrames = 4096;  // asked of the decoder at once
// The length that a file claims is only its last page's word, so it guides the room set aside up to here.
constexpr ogg_int64_t kMostFramesSetAside = 48000 * 60;

// Appends what one call to the decoder gives: 0 at the end of the stream, less than 0 where it cannot go on.
// A gap in the data is stepped over.
long ReadChunk(OggVorbis_File& vorbis, std::vector<float>& samples, long frames, int channels) {
  float** channelSamples = nullptr;
  int section = 0;
  long got = OV_HOLE;
  while (got == OV_HOLE) got = ov_read_float(&vorbis, &channelSamples, static_cast<int>(frames), &section);
  if (got > 0 && ov_info(&vorbis, section)->channels != channels) return -1;  // a chained stream changed
  for (long frame = 0; frame < got; ++frame) {
    for (int channel = 0; channel < channels; ++channel) samples.push_back(channelSamples[channel][frame]);
  }
  return got;
}

void OpenFromMemory(OggVorbis_File& vorbis, Reading& reading, const std::string& name) {
  const ov_callbacks callbacks{Reading::Read, Reading::Seek, nullptr, Reading::Tell};
  if (ov_open_callbacks(&reading, &vorbis, nullptr, 0, callbacks) != 0) {
    throw Error("{}: missing, or not Ogg Vorbis", name);
  }
}

void Open(OggVorbis_File& vorbis, Reading& reading, const std::string& name, int& channels, int& rate) {
  OpenFromMemory(vorbis, reading, name);
  const vorbis_info* info = ov_info(&vorbis, -1);
  channels = info->channels;
  rate = static_cast<int>(info->rate);
  if (channels < 1 || channels > 2) {
    ov_clear(&vorbis);
    throw Error("{}: {} channels, where a sound has one or two", name, channels);
  }
}

}  // namespace

float MeasureSeconds(Bytes bytes, const std::string& name) {
  Reading reading{bytes};
  OggVorbis_File vorbis;
  OpenFromMemory(vorbis, reading, name);
  const double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  return static_cast<float>(seconds);
}

std::shared_ptr<const DecodedSound> DecodeWhole(Bytes bytes, const std::string& name) {
  auto decoded = std::make_shared<DecodedSound>();
  Reading reading{bytes};
  OggVorbis_File vorbis;
  Open(vorbis, reading, name, decoded->channels, decoded->rate);
  const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
  if (frames > 0 && frames <= kMostFramesSetAside) {
    decoded->samples.reserve(static_cast<size_t>(frames) * decoded->channels);
  }
  try {
    long got = 0;
    while ((got = ReadChunk(vorbis, decoded->samples, kChunkFrames, decoded->channels)) > 0) {
    }
    if (got < 0) throw Error("{}: cannot be decoded", name);
  } catch (...) {
    ov_clear(&vorbis);
    throw;
  }
  ov_clear(&vorbis);
  return decoded;
}

// The decoder builds its tables and its working memory on its first packets. Those are decoded here, on
// the game's thread, so that the device's thread, which reads on, never allocates.
VorbisStream::VorbisStream(Bytes bytes, const std::string& name, bool loop)
    : vorbis(std::make_unique<File>(File{.reading = {bytes}})), loop(loop) {
  Open(vorbis->handle, vorbis->reading, name, channels, rate);
  primed.reserve(static_cast<size_t>(kPrimedFrames) * channels);
  while (static_cast<long>(primed.size()) < kPrimedFrames * channels) {
    const long room = kPrimedFrames - static_cast<long>(primed.size()) / channels;
    if (ReadChunk(vorbis->handle, primed, room, channels) <= 0) break;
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
    const long got = ReadChunk(vorbis->handle, samples, frames - read, channels);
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
