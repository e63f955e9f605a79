// PNG pictures, read by libpng's progressive reader, which stops inflating at the last row: compressed data
// that goes on past the picture is never inflated, however much it would make. Each sample is taken as the
// display value that it is stored as, unless a gamma chunk says otherwise.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/picture_kinds.h"
#include "engine/core/error.h"

namespace engine {
namespace {

// libpng's own handlers would print its complaints about a damaged file; these keep the first for the
// Error. No exception passes through libpng: a refusal is kept and libpng is stopped.
class Reader {
 public:
  Reader(std::string_view name, bool wantsPixels) : name_(name), wantsPixels_(wantsPixels) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Fail, Warn);
    if (png_) info_ = png_create_info_struct(png_);
    // Texts and colour profiles, compressed in chunks of their own, each inflate to megabytes that libpng
    // keeps, by the hundred; no picture needs them, so they are passed over unread.
    static constexpr png_byte kUnread[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
    if (info_)
      png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, kUnread,
                                  static_cast<int>(sizeof kUnread / 5));
    if (info_) png_set_progressive_read_fn(png_, this, TakeHeader, TakeRow, TakeEnd);
  }
  Reader(const Reader&) = delete;
  ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // Throws the Error that names the fault, or that the file was cut short.
  void Read(std::span<const char> bytes) {
    if (info_ && Feed(bytes) && (hasEnded_ || (!wantsPixels_ && size_.x > 0))) return;
    if (!refusal_.empty()) throw Error("{}", refusal_);
    throw Error("{}: not a readable picture ({})", name_, fault_.empty() ? "it is cut short" : fault_);
  }

  Vec2 Size() const { return size_; }
  Picture& Pixels() { return picture_; }

 private:
  // Nothing that needs a destructor lives in between the setjmp and the longjmp back to it.
  bool Feed(std::span<const char> bytes) {
    if (setjmp(png_jmpbuf(png_))) return false;
    auto* data = reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data()));
    png_process_data(png_, info_, data, bytes.size());
    return true;
  }

  static Reader& Of(png_structp png) { return *static_cast<Reader*>(png_get_progressive_ptr(png)); }

  static void Fail(png_structp png, png_const_charp message) {
    auto& reader = *static_cast<Reader*>(png_get_error_ptr(png));
    if (reader.fault_.empty()) reader.fault_ = message;
    png_longjmp(png, 1);
  }
  static void Warn(png_structp, png_const_charp) {}

  static void TakeHeader(png_structp png, png_infop info) {
    Reader& reader = Of(png);
    reader.size_ = Vec2(png_get_image_width(png, info), png_get_image_height(png, info));
    if (!reader.wantsPixels_) {
      png_process_data_pause(png, 0);
      return;
    }
    try {
      CheckPictureSize(reader.size_, reader.name_);
      reader.picture_ = Picture::Filled(static_cast<int>(reader.size_.x), static_cast<int>(reader.size_.y));
    } catch (const Error& error) {
      reader.refusal_ = error.what();
    }
    if (!reader.refusal_.empty()) png_error(png, "refused");
    double fileGamma = 0;
    if (png_get_gAMA(png, info, &fileGamma)) png_set_gamma(png, PNG_DEFAULT_sRGB, fileGamma);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_get_image_width(png, info) * sizeof(Pixel)) {
      png_error(png, "its samples are of an unknown kind");
    }
  }

  static void TakeRow(png_structp png, png_bytep row, png_uint_32 number, int) {
    Picture& picture = Of(png).picture_;
    if (!row || number >= static_cast<png_uint_32>(picture.height)) return;
    png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&picture.At(0, static_cast<int>(number))),
                                row);
  }

  static void TakeEnd(png_structp png, png_infop) { Of(png).hasEnded_ = true; }

  std::string_view name_;
  bool wantsPixels_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  Vec2 size_{0};
  Picture picture_;
  bool hasEnded_ = false;
  std::string fault_, refusal_;
};

}  // namespace

bool IsPng(std::span<const char> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
}

Picture DecodePng(std::span<const char> bytes, std::string_view name) {
  Reader reader(name, true);
  reader.Read(bytes);
  return std::move(reader.Pixels());
}

Vec2 PngSize(std::span<const char> bytes, std::string_view name) {
  Reader reader(name, false);
  reader.Read(bytes);
  return reader.Size();
}

}  // namespace engine
