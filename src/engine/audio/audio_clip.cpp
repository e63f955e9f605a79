#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <map>

#include "engine/assets/files.h"
#include "engine/audio/vorbis_headers.h"
#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// Vorbis plays a file cut short or with damaged pages without a word, and trusts its headers, so both are
// checked before any decoder sees the file.
float MeasureSeconds(const std::string& file, std::string_view path) {
  const std::string bytes = ReadAsset(path);
  const std::string fault =
      CheckOggVorbis({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
  if (!fault.empty()) throw Error("{}: {}", file, fault);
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
