// The game's one door to the publisher's SDK on the Java side. Nothing here waits or fails aloud:
// in the editor or without a Java side, an operation does nothing unless it says so.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ad_result.h"
#include "sdk/promotion/game_show_data.h"
#include "sdk/sdk_callback.h"

namespace sdk {

class Analystics;
class LogSender;
class Push;
class User;

struct ZarvSDK_Version {
  static constexpr int version = 36;
};

class ZarvSDK {
 public:
  // Starts the facade once; a null `callback` stands for DefaultSDKCallback.
  static void Init(std::shared_ptr<SDKCallback> callback);
  static void tryInit();  // makes the side objects and the receivers anew
  static bool isFirstOpenDay();
  static void addMemWatcher();

  // A negative position asks for a rewarded video. `resultCB` runs once, on a later step, also
  // after a change of scene; in the editor it runs at once, with success.
  static void ShowAdAndVideo(int position, AdResultHandler resultCB);

  static void SendPageLog(bool isPage, const std::string& from, const std::string& to,
                          const std::string& mark);
  static void SendStartGameLog();
  static void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                              int coinCollection);
  static void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor,
                             int consumePath);
  static void SendGPLog(const std::string& category, const std::string& action, const std::string& label);

  static void showComplaintDialog();
  static void jumpToGP();  // the game's page in the store
  static void ExitGame();
  // `result` tells on a later step whether it was shared; in the editor it never runs.
  static void ShareFacebook(std::function<void(bool shared)> result, const std::string& imagePath);

  static void GetGamePromotionData(bool isOnlyForOne, int positioin, const GameShowHandler& handler);
  static void CallPushEvent(const GameShowData& item, int position);
  static void SendGamePromotionLog(int position, int adId);

  static const std::shared_ptr<SDKCallback>& mInf();  // null until Init
  static User& user();
  static Push& push();
  static Analystics& analys();
  static LogSender& log();

  // The latest package list, the server parameters that came with it, and who wants to be told.
  static std::string& serverControlData();
  static std::map<std::string, std::string>& serverDynamicData();
  static std::vector<TextHandler>& _onGotPackageListDataEvent();
};

}  // namespace sdk
