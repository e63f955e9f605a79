/*
 * Keeps one spin outcome under the given store key, and flushes on writing and on removal, so Take
 * hands it out once.
 */
#include "rewards/spin/owed_spin.h"

#include "engine/core/store.h"

namespace rewards {

using engine::Store;

void OwedSpin::Owe(int outcome) const {
  Store::SetInt(key, outcome);
  Store::Flush();
}

std::optional<int> OwedSpin::Take() const {
  if (!Store::Has(key)) return std::nullopt;
  const int outcome = Store::GetInt(key, -1);
  Store::Delete(key);
  Store::Flush();
  return outcome;
}

}  // namespace rewards
