#include "engine/audio/decoding.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/error.h"

namespace engine {

struct VorbisStream::File {
  OggVorbis_File handle{};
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

void Open(OggVorbis_File& vorbis, const std::string& file, int& channels, int& rate) {
  if (ov_fopen(file.c_str(), &vorbis) != 0) throw Error("{}: missing, or not Ogg Vorbis", file);
  const vorbis_info* info = ov_info(&vorbis, -1);
  channels = info->channels;
  rate = static_cast<int>(info->rate);
  if (channels < 1 || channels > 2) {
    ov_clear(&vorbis);
    throw Error("{}: {} channels, where a sound has one or two", file, channels);
  }
}

}  // namespace

std::shared_ptr<const DecodedSound> DecodeWhole(const std::string& file) {
  auto decoded = std::make_shared<DecodedSound>();
  OggVorbis_File vorbis;
  Open(vorbis, file, decoded->channels, decoded->rate);
  const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
  if (frames > 0 && frames <= kMostFramesSetAside) {
    decoded->samples.reserve(static_cast<size_t>(frames) * decoded->channels);
  }
  try {
    long got = 0;
    while ((got = ReadChunk(vorbis, decoded->samples, kChunkFrames, decoded->channels)) > 0) {
    }
    if (got < 0) throw Error("{}: cannot be decoded", file);
  } catch (...) {
    ov_clear(&vorbis);
    throw;
  }
  ov_clear(&vorbis);
  return decoded;
}

VorbisStream::VorbisStream(const std::string& file, bool loop)
    : vorbis(std::make_unique<File>()), loop(loop) {
  Open(vorbis->handle, file, channels, rate);
}

VorbisStream::~VorbisStream() { ov_clear(&vorbis->handle); }

long VorbisStream::Read(std::vector<float>& samples, long frames) {
  long read = 0;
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
