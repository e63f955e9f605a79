// The readers of what the asset folder holds.
#include <SDL.h>

#include "engine/assets/model.h"
#include "engine/assets/picture.h"
#include "engine/assets/yaml.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/vorbis_headers.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "fuzz/scratch.h"

namespace fuzz {
namespace {

void Walk(const engine::Yaml& node) {
  if (node.IsMap()) {
    for (const auto& [key, value] : node.Entries()) Walk(value);
  } else if (node.IsList()) {
    for (const engine::Yaml& item : node.Items()) Walk(item);
  } else {
    Refusing([&] { node.As<engine::Color>(); });
    Refusing([&] { node.As<bool>(); });
  }
}

// Most bent bytes would only spoil a page's checksum, so each page is given the right one: what lies
// beyond that check then gets bent as well.
std::vector<unsigned char> WithChecksumsMended(Bytes bytes) {
  std::vector<unsigned char> mended(bytes.begin(), bytes.end());
  for (size_t at = 0, size = 0; (size = engine::OggPageLength(std::span(mended).subspan(at))) > 0;
       at += size) {
    constexpr size_t kChecksumAt = 22;
    std::uint32_t checksum = engine::OggPageChecksum(std::span(mended).subspan(at, size));
    for (size_t byte = 0; byte < 4; ++byte, checksum >>= 8) mended[at + kChecksumAt + byte] = checksum & 0xFF;
  }
  return mended;
}

// As the game plays a clip: measured when it loads, then heard as a one-shot and as looping music at once,
// summed by the mixer for a few seconds of output. Which of them are decoded whole and which streamed is the
// mixer's choice, as in play.
void PlayAsTheGameDoes(Bytes bytes) {
  constexpr int kBuffers = 100, kBufferFrames = 1024;
  const engine::World world({.assets = WriteAlone("sounds/fuzz.ogg", bytes)});
  Refusing([] {
    const engine::AudioClip clip = engine::AudioClip::Load("sounds/fuzz.ogg");
    engine::Mixer mixer{engine::SoundMix()};
    mixer.Play(mixer.Prepare(clip, {.oneShot = true}));
    mixer.Play(mixer.Prepare(clip, {.loop = true, .music = true}));
    std::vector<float> output(2 * kBufferFrames);
    for (int buffer = 0; buffer < kBuffers; ++buffer) mixer.Render(output);
  });
}

}  // namespace

void Prepare() { SDL_SetError("none yet"); }

void Picture(Bytes bytes) {
  Refusing([&] { engine::DecodePicture(AsText(bytes), "fuzz"); });
  const engine::World world({.assets = WriteAlone("ui/fuzz.svg", bytes)});
  Refusing([] { engine::Sprite("ui/fuzz.svg").Rasterise(1); });
}

void Model(Bytes bytes) {
  const engine::World world({.assets = WriteAlone("fuzz.glb", bytes)});
  Refusing([] { engine::AddModel(engine::Object::Create("stage"), *engine::ReadModel("fuzz.glb")); });
}

void Level(Bytes bytes) {
  Refusing([&] { Walk(engine::Yaml::Parse(std::string(AsText(bytes)), "fuzz.yaml")); });
}

void Sound(Bytes bytes) {
  const std::vector<unsigned char> mended = WithChecksumsMended(bytes);
  if (!engine::CheckOggVorbis(mended).empty()) return;
  PlayAsTheGameDoes(mended);
}

}  // namespace fuzz
