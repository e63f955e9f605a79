// Time stamps: the decimal text of a tick count, "0" for never.
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace data {

using Ticks = engine::Clock::Ticks;
inline constexpr Ticks kTicksPerMinute = 60 * engine::Clock::kTicksPerSecond;

std::string NowStamp();
// The stamp of a use now, for a daily allowance counted from its last use: a later stamp stays, so that a
// clock put back does not move the day back and renew the allowance early.
std::string UseStamp(const std::string& last);

// A text that is no tick count reads as never.
Ticks StampTicks(const std::string& stamp);
Ticks TicksSince(const std::string& stamp);  // negative for a stamp in the future
std::string LoadStamp(const std::string& key);

}  // namespace data
