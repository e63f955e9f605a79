// Receivers that wait for the Java side's answer to one request, across scene loads.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/ad_result.h"
#include "sdk/sdk_callback.h"

namespace sdk {

// Destroys a receiver, and hides it meanwhile so that a second answer in the same step finds nobody.
void Retire(engine::Object& receiver);

// The base of every component that the Java side finds by its object's name.
class Receiver : public engine::Component {
 protected:
  void OnCreate() override;
};

// Hears how an advertisement ended. An answer that cannot be read is ignored.
class PymAdResultCallback : public Receiver {
 public:
  std::function<void(bool ok, PushType type, AdPlayResultCode code, float seconds)> OnResultEvt;

  static std::string toString();

 private:
  bool OnMessage(std::string_view method, std::string_view text) override;
  void Raise(AdPlayResultCode code, std::string_view typeText, std::string_view numberText) const;
};

class OnShareResult : public Receiver {
 public:
  std::function<void(bool shared)> callback;

 private:
  bool OnMessage(std::string_view method, std::string_view text) override;
};

class OnStringResult : public Receiver {
 public:
  TextHandler callback;
  bool autoDestroy = false;

 private:
  bool OnMessage(std::string_view method, std::string_view text) override;
};

}  // namespace sdk
