/*
 * Converts between tick counts and their decimal text, and pulls stamps that lie too far ahead
 * back to the clock. Stored text is read through `StampTicks`, so unreadable text and negative
 * counts both come out as 0.
 */
#include "data/stamp.h"

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/core/store.h"

namespace data {

std::string NowStamp() { return std::to_string(engine::Clock::Now()); }

std::string UseStamp(const std::string& last) {
  return std::to_string(std::max(StampTicks(last), engine::Clock::Now()));
}

Ticks StampTicks(const std::string& stamp) {
  return std::max<Ticks>(engine::ParseNumber<Ticks>(stamp).value_or(0), 0);
}

Ticks TicksSince(const std::string& stamp) { return engine::Clock::Now() - StampTicks(stamp); }

bool SettleStamp(std::string& stamp, Ticks lead) {
  // With a lead of 0, a stamp equal to the clock stays and one a single tick ahead is moved.
  if (StampTicks(stamp) - engine::Clock::Now() <= lead) return false;
  stamp = NowStamp();
  return true;
}

Ticks SettleStoredStamp(const std::string& key) {
  std::string stamp = engine::Store::GetString(key);
  if (SettleStamp(stamp)) engine::Store::SetString(key, stamp);
  return StampTicks(stamp);
}

std::string LoadStamp(const std::string& key) {
  return std::to_string(StampTicks(engine::Store::GetString(key)));
}

}  // namespace data
