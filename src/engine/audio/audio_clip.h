// A sound or a piece of music: a cheap handle to an Ogg Vorbis file, decoded when first heard from the
// bytes that were checked when it was loaded.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;  // no clip: tests false, and playing it does nothing

  // `path` is below the asset folder, as in "sounds/reload.ogg". Throws Error when the file is
  // missing, cut short, damaged or not Ogg Vorbis. Loading a path again gives an equal handle.
  static AudioClip Load(const std::string& path);

  const std::string& Name() const;  // the file's name without folder and extension
  const std::string& File() const;  // its full path
  // The file as it was read and checked, for the life of the program; empty for no clip.
  std::span<const unsigned char> Bytes() const;
  float Length() const;  // seconds

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const AudioClip&) const = default;

 private:
  struct Data;
  const Data& Described() const;

  std::shared_ptr<const Data> data;
};

}  // namespace engine
