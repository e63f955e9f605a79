// The second long-lived receiver. The ranking services sit on its object too.
#pragma once

#include "sdk/receivers/sdk_callback_inf.h"

namespace sdk {

class SDKLinkUI : public Receiver {
 public:
  static constexpr const char* kName = "SDKLinkUI";

  TextHandler uploadRankCB;
  TextHandler getRanksDataCB;

  static engine::Ref<SDKLinkUI> Instance();  // empty when no scene holds one
  engine::Ref<SDKCallbackInf> inf();         // empty until the SDK has started

  static void getNeverReadMailNum();

 private:
  void OnCreate() override;
  bool OnMessage(std::string_view method, std::string_view text) override;

  static inline engine::Ref<SDKLinkUI> _instance;
  engine::Ref<SDKCallbackInf> _inf;
};

}  // namespace sdk
