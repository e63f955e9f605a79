#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/assets/files.h"
#include "engine/audio/decoding.h"
#include "engine/audio/mixer.h"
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
  std::uint32_t rate = 44100;          // frames a second
  int shortBlock = 8, longBlock = 11;  // powers of two
  int vectorDimensions = 2;
  std::vector<int> classLengths = {1, 1};  // of the scalar book's codes
  int classBook = 0, residueBook = 1;
  bool couples = false;
  int modeMapping = 0;

  std::vector<Packet> Headers() const {
    BitWriter id, comments, setup;
    id.Header(1).Put(0, 32).Put(channels, 8).Put(rate, 32).Put(0, 32).Put(0, 32).Put(0, 32);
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
      {{.channels = 9}, "9 channels, where a sound has 8 at most"},
      {{.rate = 0x80000000u}, "sample rate of 2147483648 Hz lies outside the 8000 to 192000 Hz"},
      {{.rate = 4000}, "sample rate of 4000 Hz"},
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
      {"vorbis_rate_2_to_31.ogg", "refused Vorbis headers: its sample rate of 2147483648 Hz"},
  };
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  for (const auto& [file, reason] : cases) {
    folder.Write(file, ReadCorpus("sound", file));
    EXPECT_THAT([&] { AudioClip::Load(file); },
                testing::ThrowsMessage<Error>(AllOf(testing::HasSubstr(file), testing::HasSubstr(reason))));
  }
}

// Calls `edit` with each page of the file and whether it is the last, then mends the page's checksum.
std::string EditPages(const std::string& file,
                      const std::function<void(std::span<unsigned char>, bool)>& edit) {
  constexpr size_t kChecksumAt = 22;
  std::vector<unsigned char> bytes(file.begin(), file.end());
  for (size_t at = 0, size = 0; (size = OggPageLength(std::span(bytes).subspan(at))) > 0; at += size) {
    const auto page = std::span(bytes).subspan(at, size);
    edit(page, at + size == bytes.size());
    std::uint32_t checksum = OggPageChecksum(page);
    for (size_t byte = 0; byte < 4; ++byte, checksum >>= 8) page[kChecksumAt + byte] = checksum & 0xFF;
  }
  return {bytes.begin(), bytes.end()};
}

// The length a file claims is its last page's granule, which nothing but the decoder can check.
TEST(AudioClip, AClaimOfHoursInTheLastPageSetsNoRoomAsideForThem) {
  constexpr size_t kGranuleAt = 6;
  const std::string bytes = EditPages(ReadAsset("sounds/alarm_clock.ogg"), [](auto page, bool isLast) {
    for (size_t byte = 0; isLast && byte < 8; ++byte) page[kGranuleAt + byte] = byte < 5 ? 0xFF : 0;
  });

  const ScratchFolder folder;
  folder.Write("long.ogg", bytes);
  const World world({.assets = folder.Path()});
  const AudioClip clip = AudioClip::Load("long.ogg");
  EXPECT_GT(clip.Length(), 3600) << "what the file claims";
  const auto decoded = DecodeWhole(clip.Bytes(), clip.File());
  EXPECT_LT(decoded->Bytes(), 10u << 20) << "what it holds";
}

// As a common encoder writes them, each with a tone in one channel only: five-point-one in the centre,
// which reaches both sides alike, four channels in the rear right, three in the left. A stream of them
// gives two channels as well.
TEST(AudioClip, MoreChannelsThanTwoAreMixedDownToStereoEachToItsSide) {
  const struct {
    const char* file;
    bool left, right;  // whether the tone sounds there
  } cases[] = {{"vorbis_six_channels.ogg", true, true},
               {"four_channels_rear_right_only.ogg", false, true},
               {"three_channels_left_only.ogg", true, false}};
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  for (const auto& [file, left, right] : cases) {
    folder.Write(file, ReadCorpus("sound", file));
    const AudioClip clip = AudioClip::Load(file);
    const auto decoded = DecodeWhole(clip.Bytes(), clip.File());
    ASSERT_EQ(decoded->channels, 2) << file;
    EXPECT_EQ(decoded->Frames(), 44100) << file;
    float loudest[2] = {0, 0}, apart = 0;
    for (size_t at = 0; at + 1 < decoded->samples.size(); at += 2) {
      for (size_t side = 0; side < 2; ++side)
        loudest[side] = std::max(loudest[side], std::abs(decoded->At(at + side)));
      apart = std::max(apart, std::abs(decoded->At(at) - decoded->At(at + 1)));
    }
    EXPECT_EQ(loudest[0] > 0.02f, left) << file << " left " << loudest[0];
    EXPECT_EQ(loudest[1] > 0.02f, right) << file << " right " << loudest[1];
    EXPECT_TRUE(!(left && right) || apart < 1e-6f) << file << " apart " << apart;
    VorbisStream stream(clip.Bytes(), clip.File(), false);
    std::vector<float> streamed;
    EXPECT_EQ(stream.Read(streamed, 1000), 1000);
    EXPECT_EQ(stream.Channels(), 2);
    EXPECT_EQ(streamed.size(), 2000u);
  }
}

// Files joined end to end play one after the other, as other players play them, when each has its own
// serial number, as the format asks; one sound keeps one rate and one count of channels throughout.
TEST(AudioClip, StreamsJoinedEndToEndPlayInTurnWhenTheyAgree) {
  constexpr size_t kSerialAt = 14;
  const auto renumbered = [&](const std::string& file) {
    return EditPages(file, [](auto page, bool) { page[kSerialAt] ^= 0x5A; });
  };
  const std::string click = ReadAsset("sounds/ui_button.ogg"), alarm = ReadAsset("sounds/alarm_clock.ogg");
  const ScratchFolder folder;
  folder.Write("joined.ogg", alarm + renumbered(click));
  folder.Write("short_first.ogg", click + renumbered(alarm));
  folder.Write("same_serial.ogg", click + alarm);
  folder.Write("serial_again.ogg", click + renumbered(alarm) + click);
  folder.Write("six_then_one.ogg", ReadCorpus("sound", "vorbis_six_channels.ogg") + renumbered(click));
  folder.Write("click.ogg", click);
  folder.Write("alarm.ogg", alarm);
  const World world({.assets = folder.Path()});

  const float both = AudioClip::Load("click.ogg").Length() + AudioClip::Load("alarm.ogg").Length();
  for (const char* file : {"joined.ogg", "short_first.ogg"}) {
    const AudioClip joined = AudioClip::Load(file);
    EXPECT_NEAR(joined.Length(), both, 0.01f) << file;
    const auto decoded = DecodeWhole(joined.Bytes(), joined.File());
    EXPECT_NEAR(static_cast<float>(decoded->Frames()) / static_cast<float>(decoded->rate), both, 0.05f)
        << file;
    VorbisStream stream(joined.Bytes(), joined.File(), false);
    std::vector<float> samples;
    EXPECT_EQ(stream.Read(samples, 1 << 20), decoded->Frames()) << file;
  }

  const struct {
    const char* file;
    const char* reason;
  } refused[] = {{"same_serial.ogg", "a page follows the end of the stream"},
                 {"serial_again.ogg", "a stream takes the serial number of one before it"},
                 {"six_then_one.ogg", "its stream 2 has other channels or another rate than the first"}};
  for (const auto& [file, reason] : refused) {
    EXPECT_THAT([&] { AudioClip::Load(file); },
                testing::ThrowsMessage<Error>(AllOf(testing::HasSubstr(file), testing::HasSubstr(reason))));
  }
}

// Kept decoded in 16 bits, a sound plays as its stream of floats does, its loudest peaks included.
TEST(AudioClip, ASoundDecodedWholeHoldsEverySampleOfItsStream) {
  const World world;
  for (const char* file : {"sounds/explosion_0.ogg", "sounds/ui_win.ogg"}) {
    const AudioClip clip = AudioClip::Load(file);
    const auto decoded = DecodeWhole(clip.Bytes(), clip.File());
    VorbisStream stream(clip.Bytes(), clip.File(), false);
    std::vector<float> streamed;
    ASSERT_EQ(stream.Read(streamed, 1 << 20), decoded->Frames()) << file;
    float loudest = 0, off = 0;
    for (size_t at = 0; at < streamed.size(); ++at) {
      loudest = std::max(loudest, std::abs(streamed[at]));
      off = std::max(off, std::abs(decoded->At(at) - streamed[at]));
    }
    EXPECT_GT(loudest, 0.5f) << file;
    EXPECT_LE(off, 0.5f / DecodedSound::kOne + 1e-6f) << file;
  }
}

// A one-shot long enough to stall the frame that decodes it is streamed like music; and however long a
// file turns out to be, decoding it whole stops a little past the length and the work that the mixer
// decodes whole, even when its last page claims it is short, so that it is.
TEST(AudioClip, ALongOneShotIsStreamedAndNothingIsDecodedWholePastABound) {
  constexpr size_t kGranuleAt = 6;
  const std::string seventy = ReadCorpus("sound", "one_shot_of_seventy_seconds.ogg");
  const ScratchFolder folder;
  folder.Write("long.ogg", seventy);
  folder.Write("claims_none.ogg", EditPages(seventy, [](auto page, bool isLast) {
                 for (size_t byte = 0; isLast && byte < 8; ++byte) page[kGranuleAt + byte] = byte == 0;
               }));
  const World world({.assets = folder.Path()});
  const AudioClip clip = AudioClip::Load("long.ogg");
  ASSERT_NEAR(clip.Length(), 70, 0.1f);
  Mixer mixer{SoundMix()};
  const Mixer::Start start = mixer.Prepare(clip, {.oneShot = true});
  EXPECT_TRUE(start.stream && !start.sound);
  EXPECT_EQ(mixer.DecodedBytes(), 0u);

  const AudioClip lying = AudioClip::Load("claims_none.ogg");
  ASSERT_LT(lying.Length(), 0.01f);
  const Mixer::Start decoded = mixer.Prepare(lying, {.oneShot = true});
  ASSERT_TRUE(decoded.sound);
  EXPECT_GT(decoded.sound->Frames(), static_cast<long>(Mixer::kLongestUnstreamed) * 8000);
  EXPECT_LE(decoded.sound->Frames(), static_cast<long>(1.25f * Mixer::kLongestUnstreamed) * 8000);

  // So is a short one whose channels and rate ask as much of the decoder, and one that claims to be short.
  folder.Write("wide.ogg", ReadCorpus("sound", "eight_channels_at_192_khz_for_a_second.ogg"));
  folder.Write("wide_claims_none.ogg",
               ReadCorpus("sound", "eight_channels_of_silence_claiming_no_length.ogg"));
  const Mixer::Start wide = mixer.Prepare(AudioClip::Load("wide.ogg"), {.oneShot = true});
  EXPECT_TRUE(wide.stream && !wide.sound);
  const AudioClip wideLying = AudioClip::Load("wide_claims_none.ogg");
  ASSERT_LT(wideLying.Length(), 0.01f);
  const Mixer::Start wideDecoded = mixer.Prepare(wideLying, {.oneShot = true});
  ASSERT_TRUE(wideDecoded.sound);
  EXPECT_LE(static_cast<double>(wideDecoded.sound->Frames()) * 8, kMostSamplesDecodedWhole);
}

// Through the game's own decoder, which is the one that plays them, as a stream since music is longer
// than what is decoded whole.
TEST(AudioClip, EveryShippedSoundPassesTheCheckAndDecodesInFull) {
  for (const char* folder : {"sounds", "music"}) {
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder))) {
      const std::string path = fmt::format("{}/{}", folder, entry.path().filename().string());
      const AudioClip clip = AudioClip::Load(path);
      VorbisStream stream(clip.Bytes(), clip.File(), false);
      std::vector<float> samples;
      long frames = 0;
      for (long got = 1; got > 0; samples.clear()) frames += got = stream.Read(samples, 1 << 16);
      EXPECT_NEAR(static_cast<float>(frames) / static_cast<float>(stream.Rate()), clip.Length(), 0.05f)
          << path;
    }
  }
}

}  // namespace
}  // namespace engine
