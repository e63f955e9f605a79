#include "sdk/user.h"

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "sdk/java_classes.h"
#include "sdk/receivers/request_receivers.h"
#include "sdk/receivers/sdk_callback_inf.h"
#include "sdk/receivers/sdk_getter_inf.h"
#include "sdk/trace.h"
#include "sdk/web_api.h"
#include "sdk/zarv_sdk.h"

namespace sdk {

using engine::Device;
using engine::Object;
using engine::Screen;

void User::Init() {
  // The receiver is created in the editor too, since updateUserInfo runs its request on it.
  callback = Object::Create(SDKCallbackInf::kName).Add<SDKCallbackInf>();
  if (Device::IsEditor()) return;
  mJava = Bind(kAccountClass);
  const engine::JavaObject activity = Bind(engine::Java::kPlayerClass).Field("currentActivity");
  // The game object is attached before initAPI, so that a notice sent from then on can reach it.
  callback->callback = ZarvSDK::mInf();
  // A square screen counts as vertical.
  const bool isHorizontal = Screen::Width() > Screen::Height();
  Trace("width={}", Screen::Width());
  Trace("height={}", Screen::Height());
  Trace("isHorizontal={}", isHorizontal);
  mJava.Call("initAPI",
             {activity, isHorizontal, SDKGetterInf(ZarvSDK::mInf()).AsProxy(), SDKCallbackInf::kName});
}

void User::shareFackbook(std::function<void(bool)> result, const std::string& imagePath) const {
  if (!mJava) return;
  // The receiver must exist before the Java call, which is given its name to answer to.
  Object& receiver = Object::Create("Share_Facebook_Callback_");
  receiver.Add<OnShareResult>().callback = std::move(result);
  mJava.Call("shareFBWithCallback", {receiver.name, false, imagePath});
}

std::string User::getNickName() const {
  return Device::IsEditor() ? Device::UserName() : mJava.CallForText("getNickName");
}

// This one tests the binding, so it also has an answer before Init has run.
std::string User::getChannelId() const { return mJava ? mJava.CallForText("getChannelId") : "9999999"; }

std::string User::getUid() const {
  return Device::IsEditor() ? Device::UserName() : mJava.CallForText("getUid");
}

int User::getNeverReadMailNum() const {
  return Device::IsEditor() ? 1 : mJava.CallForInt("getNeverReadMailNum");
}

void User::updateUserInfo(const std::string& nickname, const std::string& phone, TextHandler answer) const {
  if (!callback) return;
  const engine::WebForm form{{"guid", getUid()}, {"nickname", nickname}, {"phone", phone}};
  // User is not a component, so the receiver runs the routine.
  callback->Start(WebApi::Post("user/updateUser", form, std::move(answer)));
}

}  // namespace sdk
