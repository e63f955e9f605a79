/*
 * Offers the SDK as static calls over one shared state object, which holds the game's callback,
 * the four service parts and the data received from the server. Init stores the callback, records
 * the day and then sets up the parts. Most other methods just forward to the part that does the
 * work. The accessors return references into the shared state, so receivers change the stored data
 * directly.
 */
#include "sdk/zarv_sdk.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/core/store.h"
#include "engine/scene/object.h"
#include "sdk/analystics.h"
#include "sdk/log_sender.h"
#include "sdk/push.h"
#include "sdk/receivers/sdk_link_ui.h"
#include "sdk/trace.h"
#include "sdk/user.h"

namespace sdk {
namespace {

using engine::Clock;
using engine::Object;
using engine::Store;

constexpr const char* kFirstOpenDayKey = "first_open_day_";

struct Facade {
  std::shared_ptr<SDKCallback> mInf;
  User user;
  Push push;
  Analystics analys;
  LogSender log;
  std::string serverControlData;
  std::map<std::string, std::string> serverDynamicData;
  std::vector<TextHandler> packageListListeners;
};

Facade& State() { return engine::Service<Facade>(); }

// Month and day are not padded, so March gives 3 and not 03. The stored day is compared as text,
// so writing and checking must share this format.
std::string Today() { return Clock::Format(Clock::Now(), "%Y_%-m_%-d"); }

}  // namespace

void ZarvSDK::Init(std::shared_ptr<SDKCallback> callback) {
  Trace("Init ZarvSDK");
  // The first call wins: SDKManager and Testing both call Init, and a later callback is dropped.
  if (mInf()) return;
  // This is set before tryInit because User::Init reads it to connect the receiver and the getter.
  // A null argument selects the logging fallback, so mInf is never empty after this line.
  State().mInf = callback ? std::move(callback) : std::make_shared<DefaultSDKCallback>();
  Store::SetString(kFirstOpenDayKey, Today());
  Store::Flush();
  tryInit();
}

// Each part is replaced by a new one before its own Init, so no earlier state carries over.
// User::Init also creates a receiver object each time it runs, which is a reason to come here
// through the guard in Init.
void ZarvSDK::tryInit() {
  (user() = {}).Init();
  (push() = {}).Init();
  (analys() = {}).Init();
  (log() = {}).Init();
  // A component already placed in the scene is kept, so that two objects do not share the name
  // that messages are addressed to.
  if (!SDKLinkUI::Instance()) Object::Create(SDKLinkUI::kName).Add<SDKLinkUI>();
}

bool ZarvSDK::isFirstOpenDay() { return Store::GetString(kFirstOpenDayKey) == Today(); }

void ZarvSDK::addMemWatcher() { user().addMemListener(); }

void ZarvSDK::ShowAdAndVideo(int position, AdResultHandler resultCB) {
  push().ShowAdAndVideo(position, std::move(resultCB));
}

void ZarvSDK::SendPageLog(bool isPage, const std::string& from, const std::string& to,
                          const std::string& mark) {
  log().SendPageLog(isPage, from, to, mark);
}

void ZarvSDK::SendStartGameLog() { log().SendStartGameLog(); }

void ZarvSDK::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                              int coinCollection) {
  log().SendGameOverLog(isWin, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void ZarvSDK::SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor,
                             int consumePath) {
  log().SendConsumeLog(isBuyItem, costCount, coinOrDiamondId, itemIdFor, consumePath);
}

void ZarvSDK::SendGPLog(const std::string& category, const std::string& action, const std::string& label) {
  analys().SendLog(category, action, label);
}

void ZarvSDK::showComplaintDialog() { user().showActivityDialog(); }

void ZarvSDK::jumpToGP() { user().jumpToGP(); }

void ZarvSDK::ExitGame() { user().exitGame(); }

void ZarvSDK::ShareFacebook(std::function<void(bool)> result, const std::string& imagePath) {
  user().shareFackbook(std::move(result), imagePath);
}

void ZarvSDK::GetGamePromotionData(bool isOnlyForOne, int positioin, const GameShowHandler& handler) {
  Trace("GetGamePromotionData");
  push().GetGamePromotionData(isOnlyForOne, positioin, handler);
}

void ZarvSDK::CallPushEvent(const GameShowData& item, int position) {
  push().CallPushEvent(item.id, position);
}

void ZarvSDK::SendGamePromotionLog(int position, int adId) { push().SendGamePromotionLog(position, adId); }

// Empty until Init has run, which is also how Init tells a first call from a repeated one.
const std::shared_ptr<SDKCallback>& ZarvSDK::mInf() { return State().mInf; }

// tryInit assigns over this object in place, so a reference taken earlier stays valid and sees the
// new state.
User& ZarvSDK::user() { return State().user; }

Push& ZarvSDK::push() { return State().push; }

Analystics& ZarvSDK::analys() { return State().analys; }

LogSender& ZarvSDK::log() { return State().log; }

std::string& ZarvSDK::serverControlData() { return State().serverControlData; }

std::map<std::string, std::string>& ZarvSDK::serverDynamicData() { return State().serverDynamicData; }

// Listeners are added straight to this list. SDKCallbackInf calls them with the raw text of a pack
// list notice, after the parameters have been stored.
std::vector<TextHandler>& ZarvSDK::_onGotPackageListDataEvent() { return State().packageListListeners; }

}  // namespace sdk
