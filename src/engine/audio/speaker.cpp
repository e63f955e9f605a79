/*
 * Keeps one output behind the static calls of Speaker and guards its mixer with a lock. Sound is
 * pulled through `Fill`, either by the device's own thread once `Open` has succeeded, or by the
 * caller of `Mix` after `OpenInStep`. The game's calls go the other way: each edit of the voices
 * runs inside `Change`, under the same lock, while decoding goes through `Unlocked` and leaves the
 * lock free. Until one of the two opening calls has made an output, the calls find a null pointer
 * and do nothing, except that a mix table is still kept for later.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <mutex>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;

// Discards stderr during its life. Looking for a sound card that is not there, ALSA fills it with errors.
class MutedStderr {
 public:
  MutedStderr() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStderr(const MutedStderr&) = delete;

  ~MutedStderr() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  // Initialised before the constructor's body runs, so it duplicates the real stderr before that
  // is replaced.
  const int original = dup(STDERR_FILENO);
};

// Owns the mixer and the opened device, if any, whose thread takes the output through `Fill`.
class Output {
 public:
  explicit Output(const SoundMix& mix) : mixer(mix) {}
  Output(const Output&) = delete;

  ~Output() {
    // An output taken in step, or one whose device did not open, has nothing to close. Otherwise
    // closing ends the callbacks here, while the mixer and the lock they use still exist.
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = Speaker::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = [](void* output, Uint8* bytes, int length) {
      static_cast<Output*>(output)->Fill({reinterpret_cast<float*>(bytes), length / sizeof(float)});
    };
    // The callback keeps this address, so an output must stay where it was made; it is held by
    // pointer and cannot be copied.
    wanted.userdata = this;
    // With no changes allowed, SDL converts to what the device takes, so a full buffer reaches
    // `Fill` as 1024 frames of two floats: 8192 bytes, 2048 samples.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused; this starts the callbacks.
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device != 0;
  }

  void Fill(std::span<float> frames) {
    const std::lock_guard hold(lock);
    mixer.Render(frames);
  }

  // The game's thread prepares what the device's thread must never wait for: decoding, opening files.
  template <typename Edit>
  void Change(const Edit& change) {
    // The device's thread waits while `change` runs, so it should be brief.
    const std::lock_guard hold(lock);
    change(mixer);
  }

  Mixer& Unlocked() { return mixer; }  // what only the game's thread touches
  std::vector<float> scratch;          // for Mix

 private:
  Mixer mixer;
  std::mutex lock;
  SDL_AudioDeviceID device = 0;
};

std::unique_ptr<Output>& Opened() { return Service<std::unique_ptr<Output>>(); }

}  // namespace

bool Speaker::Open() {
  if (Opened()) return true;
  const MutedStderr muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  auto output = std::make_unique<Output>(Service<SoundMix>());
  if (!output->OpenDevice()) {
    // The output's destructor leaves the subsystem alone when it has no device, so the start above
    // is undone here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Opened() = std::move(output);
  return true;
}

void Speaker::OpenInStep() {
  if (!Opened()) Opened() = std::make_unique<Output>(Service<SoundMix>());
}

void Speaker::Mix(std::span<std::int16_t> frames) {
  const auto& output = Opened();
  if (!output) {
    std::ranges::fill(frames, 0);
    return;
  }
  output->scratch.resize(frames.size());
  output->Fill(output->scratch);
  for (size_t at = 0; at < frames.size(); ++at) {
    // Clamping comes first so that the result fits 16 bits: 1.5 gives 32767, -1 gives -32767.
    frames[at] = static_cast<std::int16_t>(std::lround(std::clamp(output->scratch[at], -1.f, 1.f) * 32767));
  }
}

int Speaker::Latency() {
  const auto& output = Opened();
  return output ? output->Unlocked().Latency() : 0;
}

void Speaker::SetMix(const SoundMix& mix) {
  // Stored even when nothing is open, since both ways of opening build their mixer from it.
  Service<SoundMix>() = mix;
  if (const auto& output = Opened()) output->Change([&](Mixer& mixer) { mixer.SetMix(mix); });
}

void Speaker::Play(const AudioClip& clip, const Voice& voice) {
  const auto& output = Opened();
  if (!output) return;
  output->Change([](Mixer& mixer) { mixer.FreeEnded(); });  // so that what ended counts as room
  // Runs between the two locked steps, as decoding may take longer than the device can wait. If it
  // throws, no voice has been added.
  Mixer::Start start = output->Unlocked().Prepare(clip, voice);
  output->Change([&](Mixer& mixer) { mixer.Play(std::move(start)); });
}

void Speaker::Ready(const AudioClip& clip) {
  if (const auto& output = Opened()) output->Unlocked().Ready(clip);
}

void Speaker::Stop(const AudioSource* source, bool oneShotsToo) {
  if (const auto& output = Opened()) output->Change([&](Mixer& mixer) { mixer.Stop(source, oneShotsToo); });
}

void Speaker::SetVolume(const AudioSource* source, float volume) {
  if (const auto& output = Opened()) output->Change([&](Mixer& mixer) { mixer.SetVolume(source, volume); });
}

void Speaker::SetPaused(bool paused) {
  if (const auto& output = Opened()) output->Change([&](Mixer& mixer) { mixer.SetPaused(paused); });
}

size_t Speaker::DecodedBytes() {
  const auto& output = Opened();
  return output ? output->Unlocked().DecodedBytes() : 0;
}

int Speaker::VoicesSounding() {
  const auto& output = Opened();
  if (!output) return 0;
  int sounding = 0;
  output->Change([&](Mixer& mixer) { sounding = mixer.Sounding(); });
  return sounding;
}

}  // namespace engine
