// The readers of each kind of picture that picture.h decodes, and what they share. Each throws an Error
// that carries `name`.
#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/picture.h"

namespace engine {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

inline Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

inline Stream Open(std::span<const char> bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// What SDL_image decoded, or an Error that names the picture when it decoded nothing.
Picture ToPicture(Surface surface, std::string_view name);

// By the start of its signature, so that a file cut inside the signature counts as a damaged PNG.
bool IsPng(std::span<const char> bytes);
Picture DecodePng(std::span<const char> bytes, std::string_view name);
Vec2 PngSize(std::span<const char> bytes, std::string_view name);

bool IsJpeg(std::span<const char> bytes);
Picture DecodeJpeg(std::span<const char> bytes, std::string_view name);
Vec2 JpegSize(std::span<const char> bytes, std::string_view name);  // as it is seen, once turned upright

}  // namespace engine
