/*
 * Answers two named questions with text taken from the game's callback object. AsProxy wraps them
 * in a handler that selects the answer by method name.
 */
#include "sdk/receivers/sdk_getter_inf.h"

#include "sdk/java_classes.h"
#include "sdk/parsing.h"
#include "sdk/trace.h"
#include "sdk/zarv_sdk.h"

namespace sdk {

SDKGetterInf::SDKGetterInf(std::shared_ptr<SDKCallback> game) : callback(std::move(game)) {
  Trace("SDKGetterInf Init");
}

std::string SDKGetterInf::getUserData() const {
  Trace("SDKGetterInf getUserData");
  return callback ? callback->GetUserData() : "";
}

std::string SDKGetterInf::GetActivityNeedDataJson() {
  Trace("SDKGetterInf GetActivityNeedData");
  // This method is static, so it asks the game object held by ZarvSDK.
  const auto& game = ZarvSDK::mInf();
  if (!game) return "";
  return AsText({{"score", game->GetMaxScore()},
                 {"dropCount", game->GetUserData()},
                 {"level", game->GetGameLevel(true)}});
}

engine::JavaProxy SDKGetterInf::AsProxy() const {
  // The handler keeps its own copy of the getter, because User::Init builds the proxy from a
  // temporary one.
  return {kGetterInterface, [getter = *this](const std::string& method) {
            if (method == "getUserData") return getter.getUserData();
            return method == "GetActivityNeedDataJson" ? GetActivityNeedDataJson() : "";
          }};
}

}  // namespace sdk
