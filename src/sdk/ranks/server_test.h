// Lets an editor run send the ranking requests to the web API. On a phone it does nothing.
#pragma once

#include <string>

#include "engine/platform/web.h"
#include "engine/scene/component.h"
#include "sdk/sdk_callback.h"

namespace sdk {

class ServerTest : public engine::Component {
 public:
  int appId = 0;
  std::string channelId = "9000000";
  std::string uid;
  std::string version = "1";

  static engine::Ref<ServerTest> Instance();  // empty unless this is the editor and a scene holds one

  // Posts the fields that identify the game, then `datas`, to the path `url` of the web API.
  engine::Routine getFromServer(std::string url, engine::WebForm datas, TextHandler callback);
  void getFromServer_(std::string url, engine::WebForm datas, TextHandler callback);

 private:
  void OnCreate() override;

  static inline engine::Ref<ServerTest> _instance;
};

}  // namespace sdk
