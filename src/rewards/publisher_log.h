// What the store and the reward screens report to the publisher.
#pragma once

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "sdk/zarv_sdk.h"

namespace rewards {

// Reports the change from that page to the panel that is now last in the history.
inline void LogPageChange(const std::string& fromPage) {
  sdk::ZarvSDK::SendPageLog(false, fromPage, framework::ToString(data::LastPanel()), "next");
}

// Reports that an item was bought or, with the level reached, upgraded.
inline void LogSpending(data::ItemIdEnum item, int level = 0) {
  data::PlayerState().myItem = item;
  sdk::ZarvSDK::SendConsumeLog(true, 100, 1, level * 1000 + static_cast<int>(item), 2);
}

}  // namespace rewards
