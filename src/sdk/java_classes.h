// The publisher's Java classes.
#pragma once

#include "engine/platform/device.h"
#include "engine/platform/java.h"

namespace sdk {

inline constexpr const char* kAccountClass = "com.games.gp.sdks.account.GPSDK";
inline constexpr const char* kAdClass = "com.games.gp.sdks.ad.AdSDKApi";
inline constexpr const char* kAnalyticsClass = "com.games.gp.sdks.analysis.Analystics";
inline constexpr const char* kLogClass = "com.games.gp.sdks.account.log.LogAPI";
inline constexpr const char* kRankClass = "com.games.gp.sdks.account.rank.RankAPI";
inline constexpr const char* kGetterInterface = "com.games.gp.sdks.account.SDKGetterInf";

// The editor never touches Java: there every handle stays empty.
inline engine::JavaClass Bind(const char* className) {
  return engine::Device::IsEditor() ? engine::JavaClass() : engine::JavaClass::Find(className);
}

}  // namespace sdk
