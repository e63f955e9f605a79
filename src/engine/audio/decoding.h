// Turns Ogg Vorbis files into samples for the mixer: a short clip whole, a long one a little at a time.
// Only the bytes that AudioClip::Load checked come here; `name` names them in errors.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Samples in 16 bits, the channels of a frame side by side: one, or two of a stereo sound or of one mixed
// down from more. Kept decoded, sounds are the many, so they take half the room of floats; a unit of
// `kOne` leaves room up to 2 for the little that Vorbis overshoots 1.
struct DecodedSound {
  static constexpr float kOne = 16384;

  std::vector<std::int16_t> samples;
  int channels = 1;
  std::uint32_t rate = 0;  // frames a second, which AudioClip::Load bounded

  static std::int16_t Stored(float sample) {
    return static_cast<std::int16_t>(std::clamp(std::lround(sample * kOne), -32768L, 32767L));
  }
  float At(size_t index) const { return static_cast<float>(samples[index]) / kOne; }  // from -2 to 2
  long Frames() const { return static_cast<long>(samples.size()) / channels; }
  size_t Bytes() const { return samples.size() * sizeof(std::int16_t); }
};

using Bytes = std::span<const unsigned char>;

// How long some bytes play and what decoding them costs, as their headers and last page claim.
struct SoundMeasure {
  float seconds = 0;
  double samples = 0;  // frames times the file's channels, which the decoder's work follows
};

// Throws Error when the bytes are no Ogg Vorbis.
SoundMeasure MeasureSound(Bytes bytes, const std::string& name);

// Throws Error when the bytes cannot be decoded. A sound is decoded whole only up to these, however long
// its file claims or turns out to be; the rest of a longer one is left unplayed. They are a little past the
// length and the work up to which the mixer decodes a sound whole, streaming longer ones, so that a file
// claiming to be short costs no more than one that is.
inline constexpr float kLongestDecodedWhole = 12;          // seconds
inline constexpr double kMostSamplesDecodedWhole = 1.2e6;  // of all the file's channels
std::shared_ptr<const DecodedSound> DecodeWhole(Bytes bytes, const std::string& name);

// A file decoded as it plays, from bytes that must outlive it. Move-only owner of the open decoder.
class VorbisStream {
 public:
  VorbisStream(Bytes bytes, const std::string& name, bool loop);
  VorbisStream(const VorbisStream&) = delete;
  ~VorbisStream();

  int Channels() const { return channels; }    // one or two, as DecodedSound's
  std::uint32_t Rate() const { return rate; }  // frames a second
  // Appends up to `frames` frames to `samples`, from the start again when it loops. Fewer only at the end,
  // or where the rest cannot be decoded.
  long Read(std::vector<float>& samples, long frames);

 private:
  static constexpr long kPrimedFrames = 8192;  // decoded on opening: a few packets of every size

  struct File;
  std::unique_ptr<File> vorbis;
  int channels = 1;
  std::uint32_t rate = 0;
  bool loop;
  std::vector<float> primed;  // the first frames, decoded already, that Read gives out first
};

}  // namespace engine
