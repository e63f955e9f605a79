// The SDK's side for structured logs. Each is opened, filled field by field and sent.
#pragma once

#include <string>

#include "engine/platform/java.h"

namespace sdk {

// The numbers are passed to the Java side as they are, so they must stay fixed. They have gaps, so
// a new type needs its number written out.
enum class LogType {
  死亡日志 = 1,       // play result
  消费日志 = 2,       // spending
  产出日志 = 5,       // earning
  临时日志 = 6,       // temporary
  点击日志 = 7,       // click
  页面跳转日志 = 8,   // page jump
  界面展示日志 = 10,  // screen shown
};

// A thin layer over one Java class: the Send methods for whole logs are built from InitLog, the
// setters and SendLog. The setters do not say which log they belong to, so one log must be
// finished before the next is opened.
class LogSender {
 public:
  using Text = const std::string&;

  // Must come before any log. In the editor the handle stays empty even afterwards.
  void Init();

  void SendPageLog(bool isPage, Text from, Text to, Text mark);
  void SendPageLog(LogType, Text, Text) {}
  // The code is 1 for a win, 0 for a loss and -100 for a start. Score and distance are cut to
  // whole numbers before they are sent.
  void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                   int coinCollection);
  void SendStartGameLog();
  void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                       int coinCollection);
  // costCount is the amount spent and coinOrDiamondId the currency it was spent in. The current
  // and the highest game level are added from ZarvSDK.
  void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath);

  // Comes before the setters; SendLog then closes the sequence and takes the same type.
  void InitLog(LogType type) { mJava.Call("initLogT", {static_cast<int>(type)}); }
  void SendLog(LogType type) { mJava.Call("sendLog", {static_cast<int>(type)}); }

  // SendPageLog passes 1 when isPage is true and 2 otherwise.
  void SetPageType(int value) { mJava.Call("setPageType", {value}); }
  void SetPageFrom(Text value) { mJava.Call("setPageFrom", {value}); }
  void SetPageTo(Text value) { mJava.Call("setPageTo", {value}); }
  void SetPageRemark(Text value) { mJava.Call("setPageRemark", {value}); }

  void SetDeathScore(int value) { mJava.Call("setDeathScore", {value}); }
  void SetDeathDistance(int value) { mJava.Call("setDeathDistance", {value}); }
  void SetDeathRoadName(int value) { mJava.Call("setDeathRoadName", {value}); }
  void SetDeathRevieveCount(int value) { mJava.Call("setDeathRevieveCount", {value}); }
  void SetDeathCoinCollection(int value) { mJava.Call("setDeathCoinCollection", {value}); }
  void SetDeathGameTime(int value) { mJava.Call("setDeathGameTime", {value}); }
  void SetDeathResult(int value) { mJava.Call("setDeathResult", {value}); }
  // SendPlayLog leaves this field and the five after it unset. A caller that needs them opens,
  // fills and sends the log itself.
  void SetDeathDiamondNum(int value) { mJava.Call("setDeathDiamondNum", {value}); }
  void SetDeathGameStar(int value) { mJava.Call("setDeathGameStar", {value}); }
  void SetDeathPath(int value) { mJava.Call("setDeathPath", {value}); }
  void SetDeathItemCosts(Text value) { mJava.Call("setDeathItemCosts", {value}); }
  void SetDeathItems(Text value) { mJava.Call("setDeathItems", {value}); }
  void SetDeathHeroId(Text value) { mJava.Call("setDeathHeroId", {value}); }

  // Text, because SendConsumeLog puts "1_" or "4_" before the item's number.
  void SetConsumeHeroId(Text value) { mJava.Call("setConsumeHeroId", {value}); }
  // SendConsumeLog puts the currency's id here and the amount spent in setConsumeDiamondNum.
  void SetConsumeCardNum(int value) { mJava.Call("setConsumeCardNum", {value}); }
  void SetConsumeItemId(int value) { mJava.Call("setConsumeItemId", {value}); }
  void SetConsumeDistance(int value) { mJava.Call("setConsumeDistance", {value}); }
  void SetConsumeDiamondNum(int value) { mJava.Call("setConsumeDiamondNum", {value}); }
  void SetConsumePath(int value) { mJava.Call("setConsumePath", {value}); }
  void SetConsumeMaxLevel(int value) { mJava.Call("setConsumeMaxLevel", {value}); }

 private:
  engine::JavaClass mJava;
};

}  // namespace sdk
