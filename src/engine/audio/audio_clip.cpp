#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>

#include "engine/assets/files.h"
#include "engine/audio/decoding.h"
#include "engine/audio/vorbis_headers.h"
#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

Bytes AsBytes(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Vorbis plays a file cut short or with damaged pages without a word, and trusts its headers, so both are
// checked before any decoder sees the file; and only the bytes checked are ever decoded, so that a file
// changed in the meantime is not.
SoundMeasure Checked(Bytes bytes, const std::string& file) {
  const std::string fault = CheckOggVorbis(bytes);
  if (!fault.empty()) throw Error("{}: {}", file, fault);
  return MeasureSound(bytes, file);
}

}  // namespace

struct AudioClip::Data {
  std::string name;
  std::string file;
  std::string bytes;
  SoundMeasure measure;
  std::vector<AudioClip> takes;
  mutable size_t turn = 0;  // plays so far, which pick the next take
};

AudioClip AudioClip::Load(const std::string& path) {
  AudioClip& clip = Service<std::map<std::string, AudioClip>>()[path];
  if (!clip) {
    const std::filesystem::path file = AssetPath(path);
    auto data = std::make_shared<Data>(Data{file.stem(), file, ReadAsset(path)});
    data->measure = Checked(AsBytes(data->bytes), file.string());
    clip.data = std::move(data);
  }
  return clip;
}

AudioClip AudioClip::InTurn(const std::string& name, std::vector<AudioClip> takes) {
  if (takes.empty()) throw Error("{}: a clip of takes needs at least one", name);
  SoundMeasure largest;
  for (const AudioClip& take : takes) {
    largest = {std::max(largest.seconds, take.Length()), std::max(largest.samples, take.Samples())};
  }
  AudioClip clip;
  clip.data = std::make_shared<Data>(Data{name, takes.front().File(), {}, largest, std::move(takes)});
  return clip;
}

const AudioClip& AudioClip::NextTake() const {
  if (!HasTakes()) return *this;
  return data->takes[data->turn++ % data->takes.size()];
}

bool AudioClip::HasTakes() const { return data && !data->takes.empty(); }

std::span<const AudioClip> AudioClip::Takes() const {
  return data ? std::span<const AudioClip>(data->takes) : std::span<const AudioClip>();
}

const std::string& AudioClip::Name() const { return Described().name; }

const std::string& AudioClip::File() const { return Described().file; }

std::span<const unsigned char> AudioClip::Bytes() const { return AsBytes(Described().bytes); }

float AudioClip::Length() const { return Described().measure.seconds; }

double AudioClip::Samples() const { return Described().measure.samples; }

const AudioClip::Data& AudioClip::Described() const {
  static const Data kNone;
  return data ? *data : kNone;
}

}  // namespace engine
