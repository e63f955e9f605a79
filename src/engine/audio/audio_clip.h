// A sound or a piece of music: a cheap handle to an Ogg Vorbis file, decoded when first heard from the
// bytes that were checked when it was loaded. A clip can also stand for a few takes of one sound, which
// play in turn so that a sound heard often never repeats exactly.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;  // no clip: tests false, and playing it does nothing

  // `path` is below the asset folder, as in "sounds/reload.ogg". Throws Error when the file is
  // missing, cut short, damaged or not Ogg Vorbis. Loading a path again gives an equal handle.
  static AudioClip Load(const std::string& path);
  // A clip named `name` whose plays go through `takes` in turn. Its length is the longest take's.
  static AudioClip InTurn(const std::string& name, std::vector<AudioClip> takes);

  // What its next play plays: the take after the last one played, or the clip itself.
  const AudioClip& NextTake() const;
  bool HasTakes() const;
  std::span<const AudioClip> Takes() const;  // empty for a clip that is a take itself

  const std::string& Name() const;  // the file's name without folder and extension
  const std::string& File() const;  // its full path
  // The file as it was read and checked, for the life of the program; empty for no clip.
  std::span<const unsigned char> Bytes() const;
  float Length() const;  // seconds
  // Its frames times its file's channels, as the file claims: what decoding it costs. A clip of takes has
  // its largest take's.
  double Samples() const;

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const AudioClip&) const = default;

 private:
  struct Data;
  const Data& Described() const;

  std::shared_ptr<const Data> data;
};

}  // namespace engine
