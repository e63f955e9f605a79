#include <cmath>

#include "engine/audio/vorbis_bits.h"

namespace engine::vorbis {
namespace {

constexpr std::uint32_t kCodebookSync = 0x564342;  // "BCV"
constexpr int kLongestCode = 32;                   // bits

// `base` to the power `exponent`, or more than `limit` once it passes it.
std::uint64_t PowerUpTo(std::uint64_t base, std::uint32_t exponent, std::uint64_t limit) {
  std::uint64_t power = 1;
  for (std::uint32_t step = 0; step < exponent && power <= limit; ++step) power *= base;
  return power;
}

// The most values in each dimension whose grid still has no more points than the book has entries.
std::uint64_t GridValues(const Codebook& book) {
  auto values = static_cast<std::uint64_t>(std::pow(book.entries, 1.0 / book.dimensions));
  while (PowerUpTo(values + 1, book.dimensions, book.entries) <= book.entries) ++values;
  while (values > 1 && PowerUpTo(values, book.dimensions, book.entries) > book.entries) --values;
  return values;
}

// How much of the tree of prefix codes a book's code lengths fill, counted as they are read.
struct CodeTree {
  std::uint64_t codes = 0;
  std::uint64_t filled = 0;  // in units of 2^-32 of the tree

  void Add(int length, std::uint32_t count = 1) {
    Require(length <= kLongestCode, "a codebook's codes are too long");
    codes += count;
    filled += std::uint64_t{count} << (kLongestCode - length);
  }
};

// A code length for each entry, or none for an unused one. They are not kept: a few bytes could claim
// millions of entries.
CodeTree ReadLengths(Bits& bits, std::uint32_t entries) {
  CodeTree tree;
  if (bits.Flag()) {  // ordered: runs of entries with lengths that grow by one
    int length = static_cast<int>(bits.Read(5)) + 1;
    for (std::uint32_t entry = 0; entry < entries; ++length) {
      const std::uint32_t run = bits.Read(BitsFor(entries - entry));
      Require(run <= entries - entry, "a codebook has more codes than entries");
      tree.Add(length, run);
      entry += run;
    }
    return tree;
  }
  const bool isSparse = bits.Flag();
  for (std::uint32_t entry = 0; entry < entries; ++entry) {
    if (!isSparse || bits.Flag()) tree.Add(static_cast<int>(bits.Read(5)) + 1);
  }
  return tree;
}

// A prefix code must fill its tree exactly; a book of one code needs no bits at all.
void CheckTree(const CodeTree& tree) {
  Require(tree.codes > 0, "a codebook has no codes");
  Require(tree.codes == 1 || tree.filled == std::uint64_t{1} << kLongestCode,
          "a codebook's codes do not form a tree");
}

}  // namespace

Codebook ReadCodebook(Bits& bits) {
  Require(bits.Read(24) == kCodebookSync, "a codebook is garbled");
  Codebook book;
  book.dimensions = bits.Read(16);
  book.entries = bits.Read(24);
  // Decoders step through vectors by the dimensions: none would divide by zero or never advance.
  Require(book.dimensions > 0, "a codebook has no dimensions");
  Require(book.entries > 0, "a codebook has no entries");
  Require(BitsFor(book.dimensions) + BitsFor(book.entries) <= 24, "a codebook is too large");
  CheckTree(ReadLengths(bits, book.entries));
  book.lookupType = static_cast<int>(bits.Read(4));
  Require(book.lookupType <= 2, "a codebook's lookup type is unknown");
  if (book.lookupType == 0) return book;
  bits.Read(32);  // the least value, as a packed float
  bits.Read(32);  // the step between values
  const int valueBits = static_cast<int>(bits.Read(4)) + 1;
  bits.Flag();  // whether values add up along the vector
  const std::uint64_t values =
      book.lookupType == 1 ? GridValues(book) : std::uint64_t{book.entries} * book.dimensions;
  for (std::uint64_t value = 0; value < values; ++value) bits.Read(valueBits);
  return book;
}

}  // namespace engine::vorbis
