// The publisher's log of the way through the reward screens.
#pragma once

#include "data/hand_offs.h"
#include "sdk/zarv_sdk.h"

namespace rewards {

// Reports the change from that page to the panel that is now last in the history.
inline void LogPageChange(const std::string& fromPage) {
  sdk::ZarvSDK::SendPageLog(false, fromPage, framework::ToString(data::LastPanel()), "next");
}

}  // namespace rewards
