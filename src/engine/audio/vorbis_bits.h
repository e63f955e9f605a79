// Reading the bit-packed fields of Vorbis headers: least significant bit first, and a fault past the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::vorbis {

// Thrown with what is wrong with the headers.
struct Fault {
  std::string reason;
};

inline void Require(bool holds, std::string_view reason) {
  if (!holds) throw Fault{std::string(reason)};
}

class Bits {
 public:
  explicit Bits(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  // `count` is at most 32.
  std::uint32_t Read(int count) {
    std::uint32_t value = 0;
    for (int bit = 0; bit < count; ++bit, ++at_) {
      Require(at_ / 8 < bytes_.size(), "a header is cut short");
      value |= static_cast<std::uint32_t>((bytes_[at_ / 8] >> (at_ % 8)) & 1) << bit;
    }
    return value;
  }
  bool Flag() { return Read(1) != 0; }

  size_t BytesLeft() const { return bytes_.size() - (at_ + 7) / 8; }
  void SkipBytes(size_t count) {
    Require(count <= BytesLeft(), "a header is cut short");
    at_ = ((at_ + 7) / 8 + count) * 8;
  }

 private:
  std::span<const unsigned char> bytes_;
  size_t at_ = 0;  // bits
};

// The bits that it takes to write `value`: 0 for 0.
inline int BitsFor(std::uint32_t value) {
  int bits = 0;
  for (; value != 0; value >>= 1) ++bits;
  return bits;
}

struct Codebook {
  std::uint32_t dimensions = 0;
  std::uint32_t entries = 0;
  int lookupType = 0;  // 0 for a book of scalars, which cannot decode vectors
};

Codebook ReadCodebook(Bits& bits);

// Reads the floors, residues, mappings and modes that follow the codebooks.
void ReadSetupRest(Bits& bits, const std::vector<Codebook>& books, int channels);

}  // namespace engine::vorbis
