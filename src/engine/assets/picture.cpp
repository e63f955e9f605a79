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

// Every picture is checked by its header's size before a pixel of it is made.
void CheckSize(std::int64_t width, std::int64_t height, std::string_view name) {
  CheckPictureSize(Vec2(static_cast<float>(width), static_cast<float>(height)), name);
}

// libpng's own reader would print its complaints about a damaged file before the error is thrown;
// this one hands them over instead.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }
};

Picture DecodePng(std::span<const char> bytes, std::string_view name) {
  PngImage image;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    image.format = PNG_FORMAT_RGBA;
    CheckSize(image.width, image.height, name);
    Picture picture = Picture::Filled(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return picture;
  }
  throw Error("{}: not a readable picture ({})", name, image.message);
}

Vec2 PngSize(std::span<const char> bytes, std::string_view name) {
  PngImage image;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    throw Error("{}: not a readable picture ({})", name, image.message);
  }
  return Vec2(static_cast<float>(image.width), static_cast<float>(image.height));
}

struct Bytes {
  std::span<const char> bytes;
  size_t size() const { return bytes.size(); }
  int operator[](size_t index) const { return static_cast<unsigned char>(bytes[index]); }
  int Pair(size_t index) const { return (*this)[index] << 8 | (*this)[index + 1]; }  // big-endian
};

bool IsJpeg(Bytes bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

// A JPEG cut short still decodes, grey from the cut on, so it is told by its missing end-of-image marker.
bool IsCutShort(Bytes jpeg) {
  const size_t size = jpeg.size();
  return size < 4 || jpeg[size - 2] != 0xFF || jpeg[size - 1] != 0xD9;
}

// The size that a JPEG's frame header gives, which comes before its first scan. Each segment is a marker
// (0xFF and a kind) and, but for a few kinds, its length.
Vec2 JpegSize(Bytes jpeg, std::string_view name) {
  const auto isFrame = [](int kind) {
    return kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
  };
  for (size_t at = 2; at + 4 <= jpeg.size();) {
    const int kind = jpeg[at + 1];
    if (jpeg[at] != 0xFF || kind == 0xDA || kind == 0xD9) break;
    if (kind == 0xFF) {  // padding
      ++at;
    } else if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD7)) {  // no length
      at += 2;
    } else if (isFrame(kind)) {
      if (at + 9 > jpeg.size()) break;
      return Vec2(jpeg.Pair(at + 7), jpeg.Pair(at + 5));
    } else {
      at += 2 + std::max(jpeg.Pair(at + 2), 2);
    }
  }
  throw Error("{}: not a readable picture (it has no frame header)", name);
}

}  // namespace

Picture Picture::Filled(int width, int height, Pixel pixel) {
  return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height, pixel)};
}

void CheckPictureSize(Vec2 size, std::string_view name) {
  const double width = size.x, height = size.y;
  if (!(width > 0 && height > 0)) throw Error("{}: not a picture with a size", name);
  if (std::max(width / height, height / width) > kLongestSide) {
    throw Error("{}: the picture is too thin ({} x {})", name, width, height);
  }
  if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
    throw Error("{}: the picture is too big ({} x {} pixels)", name, width, height);
  }
}

// Only the kinds that the game ships are decoded, each by its own reader: guessing the kind would let a
// file of a few bytes in some other format ask for any size it likes.
Picture DecodePicture(std::span<const char> bytes, std::string_view name) {
  if (IsPng(bytes)) return DecodePng(bytes, name);
  if (!IsJpeg({bytes})) throw Error("{}: not a PNG or JPEG picture", name);
  if (IsCutShort({bytes})) throw Error("{}: not a readable picture (it is cut short)", name);
  CheckPictureSize(JpegSize({bytes}, name), name);
  const Stream stream = Open(bytes);
  return ToPicture(Own(stream ? IMG_LoadJPG_RW(stream.get()) : nullptr), name);
}

Picture DecodeSvg(std::span<const char> bytes, int width, int height, std::string_view name) {
  CheckSize(width, height, name);
  const Stream stream = Open(bytes);
  return ToPicture(Own(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr), name);
}

Picture ReadPicture(std::string_view path) { return DecodePicture(ReadAsset(path), path); }

Vec2 ReadPictureSize(std::string_view path) {
  const auto bytes = ReadAsset(path);
  Vec2 size;
  if (IsPng(bytes)) {
    size = PngSize(bytes, path);
  } else if (IsJpeg({bytes})) {
    size = JpegSize({bytes}, path);
  } else {
    throw Error("{}: not a PNG or JPEG picture", path);
  }
  CheckPictureSize(size, path);
  return size;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error("{}: cannot be written ({})", file.string(), SDL_GetError());
  }
}

}  // namespace engine
