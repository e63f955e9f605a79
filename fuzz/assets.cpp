// The readers of what the asset folder holds.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "engine/assets/model.h"
#include "engine/assets/picture.h"
#include "engine/assets/yaml.h"
#include "engine/audio/decoding.h"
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

// libvorbis reading from memory, as the length is measured.
struct Memory {
  Bytes bytes;
  size_t at = 0;
};

size_t ReadMemory(void* into, size_t size, size_t count, void* source) {
  Memory& memory = *static_cast<Memory*>(source);
  const size_t length = std::min(size * count, memory.bytes.size() - memory.at);
  std::memcpy(into, memory.bytes.data() + memory.at, length);
  memory.at += length;
  return length / std::max<size_t>(size, 1);
}

void DecodeWithVorbis(Bytes bytes) {
  Memory memory{bytes};
  OggVorbis_File vorbis;
  if (ov_open_callbacks(&memory, &vorbis, nullptr, 0, {ReadMemory, nullptr, nullptr, nullptr}) != 0) return;
  ov_time_total(&vorbis, -1);
  char samples[4096];
  int section = 0;
  while (ov_read(&vorbis, samples, sizeof samples, 0, 2, 1, &section) > 0) {
  }
  ov_clear(&vorbis);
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

// The game's own decoder, which every clip plays through.
void DecodeAsTheGameDoes(Bytes bytes) {
  const std::filesystem::path folder = WriteAlone("fuzz.ogg", bytes);
  Refusing([&] { engine::DecodeWhole((folder / "fuzz.ogg").string()); });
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
  DecodeWithVorbis(mended);
  DecodeAsTheGameDoes(mended);
}

}  // namespace fuzz
