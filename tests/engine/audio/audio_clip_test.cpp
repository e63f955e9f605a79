#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/files.h"
#include "engine/audio/decoding.h"
#include "engine/audio/ogg_pages.h"
#include "engine/audio/vorbis_headers.h"
#include "engine/core/error.h"
#include "engine/world.h"
#include "support/corpus.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

// Writes fields least significant bit first, as Vorbis packs them.
struct BitWriter {
  Packet bytes;
  int bits = 0;

  BitWriter& Put(std::uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit, ++bits) {
      if (bits % 8 == 0) bytes.push_back(0);
      bytes.back() |= static_cast<unsigned char>(((value >> bit) & 1) << (bits % 8));
    }
    return *this;
  }
  BitWriter& Header(int type) {
    Put(type, 8);
    for (const char letter : std::string_view("vorbis")) Put(letter, 8);
    return *this;
  }
};

// A mono stream with two books: scalars that classify, and vectors of two that make the residue.
struct Stream {
  int channels = 1;
  int shortBlock = 8, longBlock = 11;  // powers of two
  int vectorDimensions = 2;
  std::vector<int> classLengths = {1, 1};  // of the scalar book's codes
  int classBook = 0, residueBook = 1;
  bool couples = false;
  int modeMapping = 0;

  std::vector<Packet> Headers() const {
    BitWriter id, comments, setup;
    id.Header(1).Put(0, 32).Put(channels, 8).Put(44100, 32).Put(0, 32).Put(0, 32).Put(0, 32);
    id.Put(shortBlock, 4).Put(longBlock, 4).Put(1, 1);
    comments.Header(3).Put(0, 32).Put(0, 32).Put(1, 1);
    setup.Header(5).Put(1, 8);
    Book(setup, 1, classLengths, false);
    Book(setup, vectorDimensions, {1, 1}, true);
    setup.Put(0, 6).Put(0, 16);                                // one time transform
    setup.Put(0, 6).Put(1, 16).Put(0, 5).Put(0, 2).Put(4, 4);  // one floor with only its ends
    setup.Put(0, 6).Put(0, 16).Put(0, 24).Put(256, 24).Put(15, 24).Put(0, 6).Put(classBook, 8);
    setup.Put(1, 3).Put(0, 1).Put(residueBook, 8);  // one class, decoded in one stage
    setup.Put(0, 6).Put(0, 16).Put(0, 1).Put(couples, 1);
    if (couples) setup.Put(0, 8).Put(0, 0).Put(0, 0);  // a single channel takes no bits
    setup.Put(0, 2).Put(0, 8).Put(0, 8).Put(0, 8);
    setup.Put(0, 6).Put(0, 1).Put(0, 16).Put(0, 16).Put(modeMapping, 8).Put(1, 1);
    return {id.bytes, comments.bytes, setup.bytes};
  }

  static void Book(BitWriter& setup, int dimensions, const std::vector<int>& lengths, bool hasVectors) {
    setup.Put(0x564342, 24).Put(dimensions, 16).Put(static_cast<std::uint32_t>(lengths.size()), 24);
    setup.Put(0, 1).Put(0, 1);
    for (const int length : lengths) setup.Put(length - 1, 5);
    setup.Put(hasVectors, 4);
    if (hasVectors) setup.Put(0, 32).Put(0, 32).Put(0, 4).Put(0, 1).Put(0, 1);  // one value of one bit
  }
};

TEST(VorbisHeaders, ThoseThatWouldMakeADecoderFaultAreRefusedWithTheReason) {
  EXPECT_EQ(CheckVorbisHeaders(Stream().Headers()), "");
  const struct {
    Stream stream;
    const char* reason;
  } cases[] = {
      {{.channels = 0}, "no channels"},
      {{.shortBlock = 12, .longBlock = 11}, "block sizes"},
      {{.vectorDimensions = 0}, "no dimensions"},
      {{.classLengths = {1, 2}}, "do not form a tree"},
      {{.classLengths = {1, 1, 1}}, "do not form a tree"},
      {{.classBook = 2}, "codebook number is out of range"},
      {{.residueBook = 0}, "codebook of scalars"},
      {{.couples = true}, "couples channels"},
      {{.modeMapping = 1}, "mapping is out of range"},
  };
  for (const auto& [stream, reason] : cases) {
    EXPECT_THAT(CheckVorbisHeaders(stream.Headers()), testing::HasSubstr(reason)) << reason;
  }
  std::vector<Packet> cut = Stream().Headers();
  cut[2].resize(cut[2].size() / 2);
  EXPECT_THAT(CheckVorbisHeaders(cut), testing::HasSubstr("cut short"));
}

// A shipped click with three bytes of a codebook changed and its page's checksum made right again; and the
// same setup header behind the click's own, on a page that claims to go on from a packet that has ended,
// so that a decoder would skip the sound header and read the bent one.
TEST(AudioClip, AStreamThatWouldKillTheDecoderIsRefusedAtLoadByName) {
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"vorbis_divides_by_zero.ogg", "codes do not form a tree"},
      {"setup_after_a_false_continuation.ogg", "damaged Ogg Vorbis: a page's continuation flag is wrong"},
  };
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  for (const auto& [file, reason] : cases) {
    folder.Write(file, ReadCorpus("sound", file));
    EXPECT_THAT([&] { AudioClip::Load(file); },
                testing::ThrowsMessage<Error>(AllOf(testing::HasSubstr(file), testing::HasSubstr(reason))));
  }
}

// The length a file claims is its last page's granule, which nothing but the decoder can check.
TEST(AudioClip, AClaimOfHoursInTheLastPageSetsNoRoomAsideForThem) {
  const std::string shipped = ReadAsset("sounds/alarm_clock.ogg");
  std::vector<unsigned char> bytes(shipped.begin(), shipped.end());
  size_t last = 0;
  for (size_t at = 0, size = 0; (size = OggPageLength(std::span(bytes).subspan(at))) > 0; at += size)
    last = at;
  constexpr size_t kGranuleAt = 6, kChecksumAt = 22;
  for (size_t byte = 0; byte < 8; ++byte) bytes[last + kGranuleAt + byte] = byte < 5 ? 0xFF : 0;
  const auto page = std::span(bytes).subspan(last, OggPageLength(std::span(bytes).subspan(last)));
  std::uint32_t checksum = OggPageChecksum(page);
  for (size_t byte = 0; byte < 4; ++byte, checksum >>= 8) bytes[last + kChecksumAt + byte] = checksum & 0xFF;

  const ScratchFolder folder;
  folder.Write("long.ogg", std::string(bytes.begin(), bytes.end()));
  const World world({.assets = folder.Path()});
  const AudioClip clip = AudioClip::Load("long.ogg");
  EXPECT_GT(clip.Length(), 3600) << "what the file claims";
  const auto decoded = DecodeWhole(clip.Bytes(), clip.File());
  EXPECT_LT(decoded->Bytes(), 10u << 20) << "what it holds";
}

// Through the game's own decoder, which is the one that plays them.
TEST(AudioClip, EveryShippedSoundPassesTheCheckAndDecodesInFull) {
  for (const char* folder : {"sounds", "music"}) {
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder))) {
      const std::string path = fmt::format("{}/{}", folder, entry.path().filename().string());
      const AudioClip clip = AudioClip::Load(path);
      const auto decoded = DecodeWhole(clip.Bytes(), clip.File());
      EXPECT_NEAR(static_cast<float>(decoded->Frames()) / decoded->rate, clip.Length(), 0.05f) << path;
    }
  }
}

}  // namespace
}  // namespace engine
