/*
 * Every getter and setter works on one DeviceState, reached through Service. The setters only
 * record a value; acting on it, as on a request to quit, is left to whoever reads it.
 */
#include "engine/platform/device.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/service.h"

namespace engine {
namespace {

struct DeviceState {
  int systemMemoryMb = 8192;
  int graphicsMemoryMb = 2048;
  int qualityLevel = Device::kHighestQuality;
  bool keepAwake = false;
  bool editor = false;
  bool quit = false;
  bool suspended = false;
};

DeviceState& State() { return Service<DeviceState>(); }

}  // namespace

int Device::SystemMemoryMb() { return State().systemMemoryMb; }

int Device::GraphicsMemoryMb() { return State().graphicsMemoryMb; }

// The product needs 64 bits, since 2 GB already exceeds an int: 4194304 pages of 4096 bytes are
// 17179869184 bytes, the shift by 20 makes that 16384 MB, and graphics gets 4096 MB.
void Device::MeasureMemory() {
  // OpenGL ES cannot tell the graphics memory. As on a phone, it is taken to be a share of the system's.
  const auto systemMb = static_cast<int>((int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE)) >> 20);
  SetMemory(systemMb, systemMb / 4);
}

void Device::SetMemory(int systemMb, int graphicsMb) {
  State().systemMemoryMb = systemMb;
  State().graphicsMemoryMb = graphicsMb;
}

int Device::QualityLevel() { return State().qualityLevel; }

// A level out of range is moved to the nearest end: 9 becomes 5 and -3 becomes 0.
void Device::SetQualityLevel(int level) { State().qualityLevel = std::clamp(level, 0, kHighestQuality); }

bool Device::KeepsScreenAwake() { return State().keepAwake; }

void Device::KeepScreenAwake(bool keep) { State().keepAwake = keep; }

bool Device::IsEditor() { return State().editor; }

void Device::SetEditor(bool editor) { State().editor = editor; }

std::string Device::UserName() {
  // The result is null for a user without an entry. Otherwise it may point to storage that a later
  // call overwrites, so the name is returned as a copy.
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_name : "";
}

void Device::Quit() { State().quit = true; }

void Device::CancelQuit() { State().quit = false; }

bool Device::QuitRequested() { return State().quit; }

bool Device::IsSuspended() { return State().suspended; }

void Device::SetSuspended(bool suspended) { State().suspended = suspended; }

}  // namespace engine
