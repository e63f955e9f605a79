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

// A stamp more than `lead` ticks ahead of the clock (left by a clock that ran ahead, or a save carried from
// one) is set to now, so that a wait counted from it starts again and lasts at most its own length rather
// than until the clock catches up. Whether the stamp moved, for the caller to save it.
bool SettleStamp(std::string& stamp, Ticks lead = 0);
// The stamp kept under `key` in the store, settled as above and saved back if it moved.
Ticks SettleStoredStamp(const std::string& key);
// How far ahead a daily allowance's stamp may lie and be kept: `UseStamp` keeps a use's day when the clock
// is put back a day or so for it, and a stamp further ahead than that is a clock's fault, not a use.
inline constexpr Ticks kAllowanceLead = 2 * engine::Clock::kTicksPerDay;
std::string LoadStamp(const std::string& key);

}  // namespace data
