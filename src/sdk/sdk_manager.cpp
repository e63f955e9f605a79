/*
 * Starts the SDK when the component is created, then sends the start log; the other methods
 * forward to ZarvSDK.
 */
#include "sdk/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "sdk/user.h"
#include "sdk/zarv_sdk.h"

namespace sdk {

void SDKManager::OnCreate() {
  instance = this;
  object().KeepAcrossScenes();
  // The level query is copied here, so gameLevel must be set before creation; a later change does
  // not reach the SDK.
  ZarvSDK::Init(std::make_shared<SDKCallbackImpl>(gameLevel));
  // Init has to come first, since it sets up the log sender.
  ZarvSDK::SendStartGameLog();
}

void SDKManager::GetNickName() { ZarvSDK::user().getNickName(); }

void SDKManager::GetChannelId() { ZarvSDK::user().getChannelId(); }

void SDKManager::GetUid() { ZarvSDK::user().getUid(); }

void SDKManager::GetShowADAndVideo(int pos) const { ZarvSDK::ShowAdAndVideo(pos, callback); }

void SDKManager::SetLog() {
  ZarvSDK::SendStartGameLog();
  ZarvSDK::SendGameOverLog(false, 1, 1000, 2999, 20, 100);
  ZarvSDK::SendConsumeLog(true, 100, 1, 100, 2);
  ZarvSDK::SendPageLog(false, "主界面", "测试界面按钮", "");  // main screen, test screen button
}

void SDKManager::PrintLog(const std::string& messgae) { engine::Log::Error(messgae); }

}  // namespace sdk
