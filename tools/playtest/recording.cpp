/*
 * Mixes the game's sound a step at a time and streams it to a WAV file. The constructor writes a
 * header with a data length of zero, Hear appends samples, and the destructor adds the tail and
 * rewrites the header with the real length. Whether a file was named is known later only by the
 * stream being open.
 */
#include "playtest/recording.h"

#include <algorithm>
#include <bit>

#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using engine::Speaker;

constexpr int kChannels = 2, kSampleBytes = 2;
constexpr int kFramesAStep = Speaker::kRate / engine::Time::kStepsPerSecond;
// A rounded count would let the sound drift from the virtual clock a little more with each step.
static_assert(kFramesAStep * engine::Time::kStepsPerSecond == Speaker::kRate, "a step is a whole of frames");
constexpr std::streamoff kHeaderBytes = 44;

// Lowest byte first: 44100 in 4 bytes goes out as 44 AC 00 00.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

void WriteHeader(std::ofstream& out, std::uint32_t dataBytes) {
  out.seekp(0);
  out.write("RIFF", 4);
  // This size leaves out the 8 bytes up to its own end, so it is 36 + dataBytes.
  Put(out, static_cast<std::uint32_t>(kHeaderBytes - 8) + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);  // the format's size
  Put(out, 1, 2);   // integers
  Put(out, kChannels, 2);
  Put(out, Speaker::kRate, 4);
  Put(out, Speaker::kRate * kChannels * kSampleBytes, 4);  // bytes a second
  Put(out, kChannels * kSampleBytes, 2);
  Put(out, 8 * kSampleBytes, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
}

}  // namespace

Recording::Recording(const std::filesystem::path& file) : step(kFramesAStep * kChannels), framesToSkip(0) {
  if (file.empty()) return;
  out.open(file, std::ios::binary | std::ios::trunc);
  if (!out) throw Failure("cannot write " + file.string());
  WriteHeader(out, 0);
  framesToSkip = Speaker::Latency();
}

Recording::~Recording() {
  if (!out.is_open()) return;
  std::vector<std::int16_t> rest(static_cast<size_t>(Speaker::Latency()) * kChannels);
  Speaker::Mix(rest);  // what the skipped lateness held back
  Write(rest, 0);
  WriteHeader(out, dataBytes);
}

void Recording::Hear() {
  Speaker::Mix(step);
  if (!out.is_open()) return;
  // With a lateness of 1000 frames and steps of 800, the first call drops 800 and writes nothing;
  // the second drops 200 and writes 600.
  const long skipped = std::min<long>(framesToSkip, kFramesAStep);
  framesToSkip -= skipped;
  Write(step, static_cast<size_t>(skipped) * kChannels);
}

void Recording::Write(const std::vector<std::int16_t>& frames, size_t from) {
  static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");
  const size_t bytes = (frames.size() - from) * sizeof(std::int16_t);
  out.write(reinterpret_cast<const char*>(frames.data() + from), static_cast<std::streamsize>(bytes));
  dataBytes += static_cast<std::uint32_t>(bytes);
}

}  // namespace playtest
