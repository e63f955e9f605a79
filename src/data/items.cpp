/*
 * Keeps item counts directly in the store, one key per item, with no copy in memory. Payment
 * passes its requests on to ItemManager, where gains and uses both end in DealChangeItem.
 */
#include "data/items.h"

#include <algorithm>
#include <climits>

#include "engine/core/service.h"
#include "engine/core/store.h"
#include "engine/platform/device.h"
#include "sdk/zarv_sdk.h"

namespace data {
namespace {

using engine::Store;

std::string KeyOf(int itemId) { return "Item" + std::to_string(itemId); }

}  // namespace

void AddCapped(int& count, int amount) {
  // The sum is formed in 64 bits, so INT_MAX plus 1 is clamped back to INT_MAX.
  count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, INT_MIN, INT_MAX));
}

ItemManager& ItemManager::Instance() { return engine::Service<ItemManager>(); }

int ItemManager::GetItem(ItemIdEnum itemId) const { return Store::GetInt(KeyOf(static_cast<int>(itemId))); }

bool ItemManager::DealChangeItem(int itemId, int nums) {
  int count = Store::GetInt(KeyOf(itemId));
  AddCapped(count, nums);
  // Using 5 of 3 would leave -2, so it is refused before anything is written.
  if (nums < 0 && count < 0) return false;
  Store::SetInt(KeyOf(itemId), count);
  Store::Flush();
  return true;
}

Payment& Payment::Instance() { return engine::Service<Payment>(); }

bool Payment::UseItem(ItemIdEnum itemId, int num, ItemIdEnum forItemId, framework::EnumUIType panelType) {
  sdk::ZarvSDK::SendConsumeLog(true, num, static_cast<int>(itemId), static_cast<int>(forItemId),
                               static_cast<int>(panelType));
  return ItemManager::Instance().UseItem(itemId, num);
}

void Payment::ExitGame() { engine::Device::Quit(); }

}  // namespace data
