// JPEG pictures: their segments are walked before the decoder sees them, for their size, the work that
// decoding them would take, how they are turned, and how their colours are stored.
#include <SDL_image.h>

#include <algorithm>

#include "engine/assets/picture_kinds.h"
#include "engine/core/error.h"

namespace engine {
namespace {

// Every scan of a progressive picture is decoded over all of its pixels, in whole blocks: ten or so make a
// picture, and a file of a few bytes a scan could ask for thousands. Pixels times scans, for all its scans.
constexpr std::int64_t kMostScannedPixels = 20 * kMostPixels;

struct Bytes {
  std::span<const char> bytes;
  size_t size() const { return bytes.size(); }
  int operator[](size_t index) const { return static_cast<unsigned char>(bytes[index]); }
  int Pair(size_t index) const { return (*this)[index] << 8 | (*this)[index + 1]; }  // big-endian
};

// How the EXIF orientation (1 to 8) turns the stored picture into the one to be seen: its axes change
// places first, then the seen picture is mirrored.
struct Turn {
  bool swapsAxes = false, mirrorsX = false, mirrorsY = false;
};
constexpr Turn kTurns[9] = {{},
                            {},
                            {false, true, false},
                            {false, true, true},
                            {false, false, true},
                            {true, false, false},
                            {true, true, false},
                            {true, true, true},
                            {true, false, true}};

struct Layout {
  Vec2 size{0};   // as stored
  Vec2 block{8};  // pixels: each scan is decoded in whole blocks of this size, however thin the picture
  int components = 0;
  bool isAdobe = false;  // an Adobe segment says that CMYK is stored inverted, as its tools write it
  int orientation = 1;
  std::int64_t scans = 0;
  bool isWhole = false;  // the end-of-image marker was reached; what may follow it is left alone

  Vec2 Seen() const { return kTurns[orientation].swapsAxes ? Vec2(size.y, size.x) : size; }
};

// The orientation in an EXIF segment ("Exif\0\0" and a TIFF header), or 1.
int ExifOrientation(Bytes segment) {
  constexpr size_t kTiff = 6;
  if (segment.size() < kTiff + 8 || !std::string_view(segment.bytes.data(), 6).starts_with("Exif")) return 1;
  const bool isBig = segment[kTiff] == 'M';
  const auto number = [&](size_t at, int bytes) {
    std::int64_t value = 0;
    for (int byte = 0; byte < bytes; ++byte) {
      value |= std::int64_t{segment[at + (isBig ? byte : bytes - 1 - byte)]} << (8 * (bytes - 1 - byte));
    }
    return value;
  };
  const std::int64_t directory = kTiff + number(kTiff + 4, 4);
  if (directory + 2 > std::ssize(segment.bytes)) return 1;
  const std::int64_t entries = number(directory, 2);
  for (std::int64_t entry = directory + 2;
       entry + 12 <= std::ssize(segment.bytes) && entry < directory + 2 + 12 * entries; entry += 12) {
    if (number(entry, 2) != 0x0112) continue;
    const std::int64_t orientation = number(entry + 8, 2);
    return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : 1;
  }
  return 1;
}

// The entropy-coded data of a scan ends at the first marker that is neither a stuffed zero nor a restart.
size_t PastScanData(Bytes jpeg, size_t at) {
  for (; at + 1 < jpeg.size(); ++at) {
    const int next = jpeg[at + 1];
    if (jpeg[at] == 0xFF && next != 0 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
  }
  return jpeg.size();
}

// Each segment is a marker (0xFF and a kind) and, but for a few kinds, its length.
Layout ReadLayout(Bytes jpeg, std::string_view name) {
  const auto isFrame = [](int kind) {
    return kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
  };
  Layout layout;
  for (size_t at = 2; at + 2 <= jpeg.size() && jpeg[at] == 0xFF;) {
    const int kind = jpeg[at + 1];
    if (kind == 0xD9) {
      layout.isWhole = true;
      break;
    }
    if (kind == 0xFF) {  // padding
      ++at;
      continue;
    }
    if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (at + 4 > jpeg.size()) break;
    const auto length = static_cast<size_t>(std::max(jpeg.Pair(at + 2), 2));
    const Bytes segment{jpeg.bytes.subspan(at + 4, std::min(length - 2, jpeg.size() - at - 4))};
    if (isFrame(kind) && layout.size.x == 0) {
      if (segment.size() < 6) break;
      layout.size = Vec2(segment.Pair(3), segment.Pair(1));
      layout.components = segment[5];
      for (size_t sampling = 7; sampling < segment.size(); sampling += 3) {
        layout.block = glm::max(layout.block, 8.f * Vec2(segment[sampling] >> 4, segment[sampling] & 15));
      }
    } else if (kind == 0xE1 && layout.orientation == 1) {
      layout.orientation = ExifOrientation(segment);
    } else if (kind == 0xEE) {
      layout.isAdobe = std::string_view(segment.bytes.data(), segment.size()).starts_with("Adobe");
    }
    at += 2 + length;
    if (kind == 0xDA) {
      if (layout.size.x == 0) break;  // a scan before the frame header
      ++layout.scans;
      at = PastScanData(jpeg, at);
    }
  }
  if (layout.size.x == 0) throw Error("{}: not a readable picture (it has no frame header)", name);
  return layout;
}

// A JPEG cut short still decodes, grey from the cut on, so it is told by its missing end-of-image marker.
Layout CheckedLayout(Bytes jpeg, std::string_view name) {
  if (jpeg.size() < 4) throw Error("{}: not a readable picture (it is cut short)", name);
  const Layout layout = ReadLayout(jpeg, name);
  CheckPictureSize(layout.size, name);
  if (!layout.isWhole) throw Error("{}: not a readable picture (it is cut short)", name);
  const Vec2 decoded = glm::ceil(layout.size / layout.block) * layout.block;
  const auto pixels = static_cast<std::int64_t>(decoded.x) * static_cast<std::int64_t>(decoded.y);
  if (layout.scans > kMostScannedPixels / pixels) {
    throw Error("{}: the picture has too many scans for its size ({})", name, layout.scans);
  }
  return layout;
}

// SDL_image hands the four stored components over as blue, green, red and alpha. Stored inverted, as
// Adobe's tools write them, each is already what is left of white; otherwise it is the ink itself.
void FromCmyk(Picture& picture, bool isInverted) {
  for (Pixel& pixel : picture.pixels) {
    const auto left = [&](int stored) { return isInverted ? stored : 255 - stored; };
    const int cyan = pixel.b, magenta = pixel.g, yellow = pixel.r, black = pixel.a;
    const auto mix = [&](int ink) { return static_cast<uint8_t>((left(ink) * left(black) + 127) / 255); };
    pixel = {mix(cyan), mix(magenta), mix(yellow), 255};
  }
}

Picture Turned(Picture stored, int orientation) {
  const Turn turn = kTurns[orientation];
  if (orientation == 1) return stored;
  Picture seen = turn.swapsAxes ? Picture::Filled(stored.height, stored.width)
                                : Picture::Filled(stored.width, stored.height);
  for (int y = 0; y < stored.height; ++y) {
    for (int x = 0; x < stored.width; ++x) {
      glm::ivec2 place = turn.swapsAxes ? glm::ivec2(y, x) : glm::ivec2(x, y);
      if (turn.mirrorsX) place.x = seen.width - 1 - place.x;
      if (turn.mirrorsY) place.y = seen.height - 1 - place.y;
      seen.At(place.x, place.y) = stored.At(x, y);
    }
  }
  return seen;
}

}  // namespace

bool IsJpeg(std::span<const char> bytes) {
  const Bytes jpeg{bytes};
  return jpeg.size() >= 2 && jpeg[0] == 0xFF && jpeg[1] == 0xD8;
}

Picture DecodeJpeg(std::span<const char> bytes, std::string_view name) {
  const Layout layout = CheckedLayout({bytes}, name);
  const Stream stream = Open(bytes);
  Picture picture = ToPicture(Own(stream ? IMG_LoadJPG_RW(stream.get()) : nullptr), name);
  if (layout.components == 4) FromCmyk(picture, layout.isAdobe);
  return Turned(std::move(picture), layout.orientation);
}

Vec2 JpegSize(std::span<const char> bytes, std::string_view name) { return ReadLayout({bytes}, name).Seen(); }

}  // namespace engine
