/*
 * Turns PNG, JPEG and SVG data into RGBA pictures and writes pictures as PNG. The first bytes
 * choose between the PNG and JPEG readers, while an SVG has its size and drawing work checked
 * before SDL_image draws it and ToPicture copies out the result. Failures surface as an Error that
 * carries the name of the picture or file.
 */
#include "engine/assets/picture.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/assets/picture_kinds.h"
#include "engine/assets/svg_text.h"
#include "engine/core/error.h"

namespace engine {
namespace {

// The big pictures are all of this kind, which needs no second surface on its way.
bool IsPlainRgb(SDL_Surface& surface) {
  // SDL_ConvertPixels is given neither a palette nor a colour key, so a surface that has one must
  // first be converted as a surface.
  return surface.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface);
}

}  // namespace

Picture ToPicture(Surface surface, std::string_view name) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32 && !IsPlainRgb(*surface)) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // A failed decode and a failed conversion both arrive here as null.
  if (!surface || surface->w == 0 || surface->h == 0) {
    throw Error("{}: not a readable picture ({})", name, SDL_GetError());
  }
  Picture picture = Picture::Filled(surface->w, surface->h);
  // Source rows may be padded, hence the pitch: 5 RGB pixels take 15 bytes but may fill 16. The
  // picture's own rows have no gaps.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), surface->w * int{sizeof(Pixel)});
  return picture;
}

Picture Picture::Filled(int width, int height, Pixel pixel) {
  return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height, pixel)};
}

void CheckPictureSize(Vec2 size, std::string_view name) {
  const double width = size.x, height = size.y;
  // Written as a negation so that NaN is refused too.
  if (!(width > 0 && height > 0)) throw Error("{}: not a picture with a size", name);
  // A size of 0.5 x 10000 keeps within the longest side, but its ratio of 20000 does not.
  if (std::max(width / height, height / width) > kLongestSide) {
    throw Error("{}: the picture is too thin ({} x {})", name, width, height);
  }
  // 16384 x 1024 is exactly the most pixels allowed; one more row is refused.
  if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
    throw Error("{}: the picture is too big ({} x {} pixels)", name, width, height);
  }
}

// Only the kinds that the game ships are decoded, each by its own reader: guessing the kind would let a
// file of a few bytes in some other format ask for any size it likes.
Picture DecodePicture(std::span<const char> bytes, std::string_view name) {
  if (IsPng(bytes)) return DecodePng(bytes, name);
  if (IsJpeg(bytes)) return DecodeJpeg(bytes, name);
  throw Error("{}: not a PNG or JPEG picture", name);
}

Picture DecodeSvg(std::span<const char> bytes, int width, int height, std::string_view name) {
  CheckPictureSize(Vec2(width, height), name);
  const std::string_view text(bytes.data(), bytes.size());
  // It is drawn at the largest size of its own proportions that fits.
  const Vec2 size = SvgSize(text);
  // A drawing of 100 x 50 units in 400 x 400 pixels gets min(4, 8) = 4 pixels a unit. Without a
  // usable size, the longer side serves as the scale, which also avoids dividing by zero.
  const float pixelsPerUnit = size.x > 0 && size.y > 0 ? std::min(width / size.x, height / size.y)
                                                       : static_cast<float>(std::max(width, height));
  CheckSvgWork(text, pixelsPerUnit, width, height, name);
  // The stream reads this string in place, so it must outlive the stream and cannot be a
  // temporary.
  const std::string mended = MendedSvg(text);
  const Stream stream = Open(mended);
  return ToPicture(Own(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr), name);
}

Picture ReadPicture(std::string_view path) { return DecodePicture(ReadAsset(path), path); }

Vec2 ReadPictureSize(std::string_view path) {
  const auto bytes = ReadAsset(path);
  Vec2 size;
  if (IsPng(bytes)) {
    size = PngSize(bytes, path);
  } else if (IsJpeg(bytes)) {
    size = JpegSize(bytes, path);
  } else {
    throw Error("{}: not a PNG or JPEG picture", path);
  }
  // PngSize returns what the header says without checking it, so the limits are applied here.
  CheckPictureSize(size, path);
  return size;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
  // The surface borrows the picture's pixels without copying them; freeing it leaves them alone.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error("{}: cannot be written ({})", file.string(), SDL_GetError());
  }
}

}  // namespace engine
