#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/assets/files.h"
#include "engine/audio/vorbis_headers.h"
#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

using Bytes = std::span<const unsigned char>;

Bytes AsBytes(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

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

// Vorbis plays a file cut short or with damaged pages without a word, and trusts its headers, so both are
// checked before any decoder sees the file; and only the bytes checked are ever decoded, so that a file
// changed in the meantime is not.
float MeasureSeconds(Bytes bytes, std::string_view file) {
  const std::string fault = CheckOggVorbis(bytes);
  if (!fault.empty()) throw Error("{}: {}", file, fault);
  Reading reading{bytes};
  OggVorbis_File vorbis;
  const ov_callbacks callbacks{Reading::Read, Reading::Seek, nullptr, Reading::Tell};
  if (ov_open_callbacks(&reading, &vorbis, nullptr, 0, callbacks) != 0) {
    throw Error("{}: missing, or not Ogg Vorbis", file);
  }
  const double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  return static_cast<float>(seconds);
}

}  // namespace

struct AudioClip::Data {
  std::string name;
  std::string file;
  std::string bytes;
  float length = 0;
};

AudioClip AudioClip::Load(const std::string& path) {
  AudioClip& clip = Service<std::map<std::string, AudioClip>>()[path];
  if (!clip) {
    const std::filesystem::path file = AssetPath(path);
    auto data = std::make_shared<Data>(Data{file.stem(), file, ReadAsset(path)});
    data->length = MeasureSeconds(AsBytes(data->bytes), file.string());
    clip.data = std::move(data);
  }
  return clip;
}

const std::string& AudioClip::Name() const { return Described().name; }

const std::string& AudioClip::File() const { return Described().file; }

std::span<const unsigned char> AudioClip::Bytes() const { return AsBytes(Described().bytes); }

float AudioClip::Length() const { return Described().length; }

const AudioClip::Data& AudioClip::Described() const {
  static const Data kNone;
  return data ? *data : kNone;
}

}  // namespace engine
