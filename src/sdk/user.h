// The SDK's account side: user data, dialogs, the store page, sharing and exit.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/java.h"
#include "engine/scene/ref.h"
#include "sdk/sdk_callback.h"

namespace sdk {

class SDKCallbackInf;

class User {
 public:
  engine::Ref<SDKCallbackInf> callback;  // the receiver on "JavaCallback11"

  void Init();

  void showActivityDialog() const { mJava.Call("showActivityDialog"); }
  void showMailDialog() const { mJava.Call("showMailDialog"); }
  void getAdPage() const { mJava.Call("getAdPage"); }
  void jumpToGP() const { mJava.Call("jumpToGP"); }
  void exitGame() const { mJava.Call("exitGame"); }
  void addMemListener() const { mJava.Call("addMemListener"); }
  void shareFackbook(std::function<void(bool)> result, const std::string& imagePath) const;

  std::string getNickName() const;
  std::string getChannelId() const;
  std::string getUid() const;
  int getNeverReadMailNum() const;
  std::string getHelp() const { return mJava.CallForText("gethelpstr"); }
  std::string getAbout() const { return mJava.CallForText("getaboutstr"); }

  // `answer` gets the web API's text.
  void updateUserInfo(const std::string& nickname, const std::string& phone, TextHandler answer) const;
  void SynaData() const {}

 private:
  engine::JavaClass mJava;
};

}  // namespace sdk
