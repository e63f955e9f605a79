/*
 * Routes messages by method name: rewards and item changes go to the SDKCallbackInf receiver, and
 * ranking answers go to the two handlers set on this component.
 */
#include "sdk/receivers/sdk_link_ui.h"

#include "engine/scene/object.h"
#include "sdk/user.h"
#include "sdk/zarv_sdk.h"

namespace sdk {

engine::Ref<SDKLinkUI> SDKLinkUI::Instance() {
  // The scene is searched only while the stored reference is empty.
  if (!_instance) _instance = engine::Object::FindInScene<SDKLinkUI>();
  return _instance;
}

engine::Ref<SDKCallbackInf> SDKLinkUI::inf() {
  // User::Init creates this receiver, so the lookup is repeated until it has run.
  if (!_inf) _inf = ZarvSDK::user().callback;
  return _inf;
}

void SDKLinkUI::getNeverReadMailNum() {
  if (ZarvSDK::mInf()) ZarvSDK::mInf()->OnMailCountChanged(ZarvSDK::user().getNeverReadMailNum());
}

void SDKLinkUI::OnCreate() {
  // Messages are addressed by object name, and OnStringResult compares against this one, so it is
  // set whatever the scene called the object.
  object().name = kName;
  Receiver::OnCreate();
}

bool SDKLinkUI::OnMessage(std::string_view method, std::string_view text) {
  const std::string data(text);
  if (method == "giveUserReward" || method == "AddItem") {
    if (inf()) inf()->giveUserReward(data);
  } else if (method == "reduceUserItems") {
    if (inf()) inf()->reduceUserItems(data);
  } else if (method == "getNeverReadMailNum") {
    getNeverReadMailNum();
  } else if (method == "OnUploadRankScoreResultReceiver") {
    if (uploadRankCB) uploadRankCB(data);
  } else if (method == "OnGetRankDataResultReceiver") {
    if (getRanksDataCB) getRanksDataCB(data);
  } else {
    return false;
  }
  return true;
}

}  // namespace sdk
