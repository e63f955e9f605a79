#include "engine/assets/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/assets/files.h"
#include "engine/core/error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

Stream Open(std::span<const char> bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// The big pictures are all of this kind, which needs no second surface on its way.
bool IsPlainRgb(SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface);
}

Picture ToPicture(Surface surface, std::string_view name) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32 && !IsPlainRgb(*surface)) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w == 0 || surface->h == 0) {
    throw Error("{}: not a readable picture ({})", name, SDL_GetError());
  }
  Picture picture = Picture::Filled(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), surface->w * int{sizeof(Pixel)});
  return picture;
}

// By the start of its signature, so that a file cut inside the signature counts as a damaged PNG.
bool IsPng(std::span<const char> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
}

// libpng's own reader would print its complaints about a damaged file before the error is thrown;
// this one hands them over instead.
Picture DecodePng(std::span<const char> bytes, std::string_view name) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    image.format = PNG_FORMAT_RGBA;
    picture = Picture::Filled(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return picture;
  }
  const std::string reason = image.message;
  png_image_free(&image);
  throw Error("{}: not a readable picture ({})", name, reason);
}

// A JPEG cut short still decodes, grey from the cut on, so it is told by its missing end-of-image marker.
bool IsCutShortJpeg(std::span<const char> bytes) {
  const auto byte = [bytes](size_t index) { return static_cast<unsigned char>(bytes[index]); };
  const size_t size = bytes.size();
  return size >= 2 && byte(0) == 0xFF && byte(1) == 0xD8 &&
         (size < 4 || byte(size - 2) != 0xFF || byte(size - 1) != 0xD9);
}

}  // namespace

Picture Picture::Filled(int width, int height, Pixel pixel) {
  return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height, pixel)};
}

Picture DecodePicture(std::span<const char> bytes, std::string_view name) {
  if (IsPng(bytes)) return DecodePng(bytes, name);
  if (IsCutShortJpeg(bytes)) throw Error("{}: not a readable picture (it is cut short)", name);
  const Stream stream = Open(bytes);
  return ToPicture(Own(stream ? IMG_Load_RW(stream.get(), 0) : nullptr), name);
}

Picture DecodeSvg(std::span<const char> bytes, int width, int height, std::string_view name) {
  const Stream stream = Open(bytes);
  return ToPicture(Own(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr), name);
}

Picture ReadPicture(std::string_view path) { return DecodePicture(ReadAsset(path), path); }

void WritePng(const Picture& picture, const std::filesystem::path& file) {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error("{}: cannot be written ({})", file.string(), SDL_GetError());
  }
}

}  // namespace engine
