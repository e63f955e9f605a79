/*
 * Tells local time in ticks, from the system clock or, once virtual, from the count of steps.
 * `Now` adds the offset in the shared `ClockState` to either source; `SetVirtual` and `Shift`
 * change that state, while `Date` and `Format` only convert.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/time.h"

namespace engine {
namespace {

using TickDuration = std::chrono::duration<Clock::Ticks, std::ratio<1, Clock::kTicksPerSecond>>;

constexpr Clock::Ticks kTicksAt1970 = 719'162 * Clock::kTicksPerDay;

struct ClockState {
  bool isVirtual = false;
  Clock::Ticks offset = 0;
};

Clock::Ticks MachineTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The system clock counts in UTC; `tm_gmtoff`, which `localtime_r` fills in, adds 3600 seconds
  // at UTC+1.
  return kTicksAt1970 + std::chrono::duration_cast<TickDuration>(now.time_since_epoch()).count() +
         local.tm_gmtoff * Clock::kTicksPerSecond;
}

Clock::Ticks SteppedTicks() { return Time::Steps() * Clock::kTicksPerSecond / Time::kStepsPerSecond; }

}  // namespace

Clock::Ticks Clock::Now() {
  const auto& state = Service<ClockState>();
  return state.offset + (state.isVirtual ? SteppedTicks() : MachineTicks());
}

Clock::Ticks Clock::Date(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return kTicksAt1970 + date.time_since_epoch().count() * kTicksPerDay +
         (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

std::string Clock::Format(Ticks ticks, const char* pattern) {
  const std::time_t seconds = (ticks - kTicksAt1970) / kTicksPerSecond;
  std::tm fields{};
  gmtime_r(&seconds, &fields);  // ticks are local already
  char text[128];
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

// Taking off the steps so far makes `Now` return `now` at this moment. The whole state is
// replaced, so earlier shifts are lost.
void Clock::SetVirtual(Ticks now) { Service<ClockState>() = {true, now - SteppedTicks()}; }

void Clock::Shift(double seconds) {
  Service<ClockState>().offset += static_cast<Ticks>(seconds * kTicksPerSecond);
}

}  // namespace engine
