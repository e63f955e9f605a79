// Reads the Java side's notices and passes them to the game's callback object. Whatever cannot be read is
// ignored.
#pragma once

#include <memory>
#include <string>

#include "sdk/receivers/request_receivers.h"
#include "sdk/sdk_callback.h"

namespace sdk {

class SDKCallbackInf : public Receiver {
 public:
  static constexpr const char* kName = "JavaCallback11";

  std::shared_ptr<SDKCallback> callback;

  void onMailCountChanged(const std::string& count);
  void giveUserReward(const std::string& data);
  void reduceUserItems(const std::string& items);
  void commonMethod(const std::string& data);
  void onGotPackListData(const std::string& data);
  void jumpPage(const std::string& data);
  void UseUIMode(const std::string& mode);

 private:
  bool OnMessage(std::string_view method, std::string_view text) override;
};

}  // namespace sdk
