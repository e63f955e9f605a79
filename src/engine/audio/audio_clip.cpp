#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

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
};

AudioClip AudioClip::Load(const std::string& path) {
  AudioClip& clip = Service<std::map<std::string, AudioClip>>()[path];
  if (!clip) {
    const std::filesystem::path file = AssetPath(path);
    clip.data = std::make_shared<Data>(Data{file.stem(), file, MeasureSeconds(file, path)});
  }
  return clip;
}

const std::string& AudioClip::Name() const { return Described().name; }

const std::string& AudioClip::File() const { return Described().file; }

float AudioClip::Length() const { return Described().length; }

const AudioClip::Data& AudioClip::Described() const {
  static const Data kNone;
  return data ? *data : kNone;
}

}  // namespace engine
