// The readers of every file that may come from outside the game, each fed whatever bytes a fuzzer makes.
// A reader may refuse its input with `engine::Error`; a crash, a hang, a leak, or any other exception
// is a fault. The fuzzers (main.cpp) and the tests' replay of the inputs that once failed share them.
#pragma once

#include <span>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const unsigned char>;

// Readies what the targets keep for the whole run, such as the mixer that decodes sounds.
void Prepare();

void Picture(Bytes bytes);        // a PNG or JPEG, or an SVG drawn as a sprite
void Model(Bytes bytes);          // a .glb or .gltf file, read and copied into a scene
void Level(Bytes bytes);          // a YAML file, walked to its leaves
void Table(Bytes bytes);          // an XML table, with every field read as each type
void PublisherJson(Bytes bytes);  // a text from the Java side
void Sound(Bytes bytes);          // an Ogg Vorbis file: when it passes the check, it is played and mixed
void Save(Bytes bytes);           // the save: once it has loaded, it must take a write

struct Target {
  std::string_view name;  // also the name of its fuzzer, "fuzz_NAME", and of its corpus folder
  void (*read)(Bytes bytes);
};

inline constexpr Target kTargets[] = {{"picture", Picture}, {"model", Model},        {"level", Level},
                                      {"table", Table},     {"json", PublisherJson}, {"sound", Sound},
                                      {"save", Save}};

}  // namespace fuzz
