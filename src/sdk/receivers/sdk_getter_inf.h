// Answers the questions that the Java side asks through its interface of the same name.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/java.h"
#include "sdk/sdk_callback.h"

namespace sdk {

class SDKGetterInf {
 public:
  explicit SDKGetterInf(std::shared_ptr<SDKCallback> game);

  std::string getUserData() const;
  static std::string GetActivityNeedDataJson();

  engine::JavaProxy AsProxy() const;

 private:
  std::shared_ptr<SDKCallback> callback;
};

}  // namespace sdk
