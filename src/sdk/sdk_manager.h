// Starts the publisher's SDK. The game has exactly one, created before any other call to the SDK.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/ad_result.h"
#include "sdk/sdk_callback.h"

namespace sdk {

class SDKManager : public engine::Component {
 public:
  static inline engine::Ref<SDKManager> instance;

  GameLevelQuery gameLevel;
  AdResultHandler callback;

  // For a developer to bind to controls.
  static void GetNickName();
  static void GetChannelId();
  static void GetUid();
  void GetShowADAndVideo(int pos) const;
  static void SetLog();  // sends one sample of each log
  static void PrintLog(const std::string& messgae);

 private:
  void OnCreate() override;
};

}  // namespace sdk
