// The date and time of day: the machine's own, or a virtual one that moves with the steps.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Clock {
 public:
  // A tick is 100 ns, counted in local time from the start of the year 1.
  using Ticks = std::int64_t;
  static constexpr Ticks kTicksPerSecond = 10'000'000;
  static constexpr Ticks kTicksPerHour = 3600 * kTicksPerSecond;
  static constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;

  static Ticks Now();
  static Ticks Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // `pattern` is strftime's, such as "%Y-%m-%d %H:%M:%S".
  static std::string Format(Ticks ticks, const char* pattern);

  // From now on the clock reads `now` and moves only with the steps and `Shift`.
  static void SetVirtual(Ticks now);
  static void Shift(double seconds);
};

}  // namespace engine
