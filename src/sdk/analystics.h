// The SDK's side for one-line analytics events.
#pragma once

#include <string>

#include "sdk/java_classes.h"

namespace sdk {

class Analystics {
 public:
  void Init() { mJava = Bind(kAnalyticsClass); }

  void SendLog(const std::string& category, const std::string& action, const std::string& label) const {
    mJava.Call("Send", {category, action, label});
  }

 private:
  engine::JavaClass mJava;
};

}  // namespace sdk
