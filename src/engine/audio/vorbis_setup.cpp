/*
 * Walks the rest of a Vorbis setup header, after its codebooks, and stops at the first value that
 * a decoder could not use. `ReadSetupRest` takes time transforms, floors, residues, mappings and
 * modes in stream order from one shared `Bits`, so a field must be read even when its value is
 * dropped, or everything after it shifts. Floors and residues look up their codebooks in the list
 * passed in. Their counts then bound the numbers in the mappings, and the count of mappings bounds
 * those in the modes. Nothing else that is read is kept.
 */
#include <algorithm>

#include "engine/audio/vorbis_bits.h"

namespace engine::vorbis {
namespace {

constexpr int kMostFloorPoints = 65;  // both ends included

// The reference points into the caller's list, which must stay unchanged while it is used.
const Codebook& BookAt(Bits& bits, const std::vector<Codebook>& books) {
  const std::uint32_t index = bits.Read(8);
  Require(index < books.size(), "a codebook number is out of range");
  return books[index];
}

// A book that decodes vectors, not only entry numbers.
void ReadVectorBook(Bits& bits, const std::vector<Codebook>& books) {
  Require(BookAt(bits, books).lookupType != 0, "a vector is decoded with a codebook of scalars");
}

void ReadFloor0(Bits& bits, const std::vector<Codebook>& books) {
  Require(bits.Read(8) > 0, "a floor has no order");
  // Decoders divide by values made from the rate and by the size of the bark map, so neither may
  // be 0.
  Require(bits.Read(16) > 0, "a floor has no rate");
  Require(bits.Read(16) > 0, "a floor has no bark map");
  bits.Read(6);  // the amplitude's bits
  bits.Read(8);  // and its offset
  const int bookCount = static_cast<int>(bits.Read(4)) + 1;
  for (int book = 0; book < bookCount; ++book) ReadVectorBook(bits, books);
}

void ReadFloor1(Bits& bits, const std::vector<Codebook>& books) {
  std::vector<int> partitionClasses(bits.Read(5));
  for (int& partitionClass : partitionClasses) partitionClass = static_cast<int>(bits.Read(4));
  // The stream describes every class up to the highest one used, even those that no partition
  // names: partitions of classes 0 and 2 are followed by three descriptions.
  const int classCount = partitionClasses.empty() ? 0 : std::ranges::max(partitionClasses) + 1;
  std::vector<int> classDimensions(classCount);
  for (int& dimensions : classDimensions) {
    dimensions = static_cast<int>(bits.Read(3)) + 1;
    const int subclassBits = static_cast<int>(bits.Read(2));
    if (subclassBits > 0) BookAt(bits, books);
    for (int subclass = 0; subclass < 1 << subclassBits; ++subclass) {
      // With 10 books, 10 is still valid and names book 9, hence `<=` here where `BookAt` has `<`.
      Require(bits.Read(8) <= books.size(), "a codebook number is out of range");  // less one: 0 is none
    }
  }
  bits.Read(2);  // the multiplier
  const int rangeBits = static_cast<int>(bits.Read(4));
  std::vector<std::uint32_t> points = {0, std::uint32_t{1} << rangeBits};
  for (const int partitionClass : partitionClasses) {
    for (int point = 0; point < classDimensions[partitionClass]; ++point) {
      // Tested before each point is added, so the list, which starts with its two ends, stops at
      // 65.
      Require(points.size() < kMostFloorPoints, "a floor has too many points");
      points.push_back(bits.Read(rangeBits));
    }
  }
  // Sorting puts equal points side by side for the test below. Decoders divide by the distance
  // between neighbouring points, which a repeated one would make 0. A point that reads as 0
  // repeats the lower end and fails too.
  std::ranges::sort(points);
  Require(std::ranges::adjacent_find(points) == points.end(), "a floor has a point twice");
}

// Each list of floors, residues, mappings and modes is its count less one, then its items.
int ReadCount(Bits& bits) { return static_cast<int>(bits.Read(6)) + 1; }

int ReadFloors(Bits& bits, const std::vector<Codebook>& books) {
  const int count = ReadCount(bits);
  for (int floor = 0; floor < count; ++floor) {
    const std::uint32_t type = bits.Read(16);
    Require(type <= 1, "a floor's type is unknown");
    (type == 0 ? ReadFloor0 : ReadFloor1)(bits, books);
  }
  return count;
}

int ReadResidues(Bits& bits, const std::vector<Codebook>& books) {
  const int count = ReadCount(bits);
  for (int residue = 0; residue < count; ++residue) {
    Require(bits.Read(16) <= 2, "a residue's type is unknown");
    for (int field = 0; field < 3; ++field) bits.Read(24);  // begin, end, partition size
    const std::uint32_t classifications = bits.Read(6) + 1;
    // Each entry of the class book gives the classes of `dimensions` partitions.
    const Codebook& classBook = BookAt(bits, books);
    // The book needs an entry for each combination of classes: 10 classifications in 2 dimensions
    // take 100. Testing after each factor, not at the end, stops the product long before it could
    // overflow.
    std::uint64_t patterns = 1;
    for (std::uint32_t dimension = 0; dimension < classBook.dimensions; ++dimension) {
      patterns *= classifications;
      Require(patterns <= classBook.entries, "a residue's class book is too small");
    }
    std::vector<std::uint32_t> cascades(classifications);
    for (std::uint32_t& cascade : cascades) {
      // One bit for each of eight stages: the low three are always there, the high five only after
      // a set flag. Low bits 5 and high bits 1 make 13, so stages 0, 2 and 3 have a book. All the
      // cascades come before the first book number, hence the second loop.
      cascade = bits.Read(3);
      if (bits.Flag()) cascade |= bits.Read(5) << 3;
    }
    for (const std::uint32_t cascade : cascades) {
      for (int stage = 0; stage < 8; ++stage) {
        if ((cascade >> stage & 1) != 0) ReadVectorBook(bits, books);
      }
    }
  }
  return count;
}

int ReadMappings(Bits& bits, int channels, int floors, int residues) {
  const int count = ReadCount(bits);
  for (int mapping = 0; mapping < count; ++mapping) {
    Require(bits.Read(16) == 0, "a mapping's type is unknown");
    const int submaps = bits.Flag() ? static_cast<int>(bits.Read(4)) + 1 : 1;
    const int steps = bits.Flag() ? static_cast<int>(bits.Read(8)) + 1 : 0;
    const int channelBits = BitsFor(static_cast<std::uint32_t>(channels - 1));
    for (int step = 0; step < steps; ++step) {
      const std::uint32_t magnitude = bits.Read(channelBits), angle = bits.Read(channelBits);
      // The field can hold more than there are channels: with 6 channels, 3 bits reach 7. A stream
      // of one channel can have no coupling step, as two different numbers cannot both be below 1.
      Require(magnitude != angle && std::max(magnitude, angle) < static_cast<std::uint32_t>(channels),
              "a mapping couples channels that are not there");
    }
    Require(bits.Read(2) == 0, "a mapping is garbled");
    // A single submap has no numbers in the stream; reading them anyway would shift all that
    // follows.
    for (int channel = 0; submaps > 1 && channel < channels; ++channel) {
      Require(static_cast<int>(bits.Read(4)) < submaps, "a mapping's submap is out of range");
    }
    for (int submap = 0; submap < submaps; ++submap) {
      bits.Read(8);  // unused
      Require(static_cast<int>(bits.Read(8)) < floors, "a mapping's floor is out of range");
      Require(static_cast<int>(bits.Read(8)) < residues, "a mapping's residue is out of range");
    }
  }
  return count;
}

void ReadModes(Bits& bits, int mappings) {
  const int count = ReadCount(bits);
  for (int mode = 0; mode < count; ++mode) {
    bits.Flag();  // long blocks or short
    Require(bits.Read(16) == 0 && bits.Read(16) == 0, "a mode's window or transform is unknown");
    Require(static_cast<int>(bits.Read(8)) < mappings, "a mode's mapping is out of range");
  }
}

}  // namespace

void ReadSetupRest(Bits& bits, const std::vector<Codebook>& books, int channels) {
  for (int transform = ReadCount(bits); transform > 0; --transform) {
    Require(bits.Read(16) == 0, "a time transform is unknown");
  }
  const int floors = ReadFloors(bits, books);
  const int residues = ReadResidues(bits, books);
  // The mappings are an argument, so they are read in full before `ReadModes` takes its first bit,
  // as the stream has them.
  ReadModes(bits, ReadMappings(bits, channels, floors, residues));
  Require(bits.Flag(), "the setup header is garbled");
}

}  // namespace engine::vorbis
