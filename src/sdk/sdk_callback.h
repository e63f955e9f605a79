// The object through which the publisher's SDK asks the game questions and passes on its notices.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

using TextHandler = std::function<void(const std::string& text)>;

enum class GRewardType {
  添加物品 = 0,        // add item
  升级物品 = 1,        // upgrade item
  解锁到指定关卡 = 2,  // unlock up to a given level
  解锁后面关卡 = 3,    // unlock the following levels
  开启全关卡 = 4,      // open all levels
  消耗物品 = 5,        // consume item
  类型未知 = 6,        // kind not recognised
};

struct GRewardItem {
  int itemId = 0;
  int count = 0;
  int typeId = 0;
  GRewardType type = GRewardType::添加物品;

  bool operator==(const GRewardItem&) const = default;
};

class SDKCallback {
 public:
  virtual ~SDKCallback() = default;

  virtual void OnMailCountChanged(int count) = 0;
  virtual void UseUIMode(int modeId) = 0;
  virtual void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) = 0;
  virtual std::string GetUserData() = 0;
  virtual void JumpPage(const std::string& data) = 0;
  virtual int GetMaxScore() = 0;
  virtual int GetGameLevel(bool isMax) = 0;
  virtual void ShowTips(const std::string& tip) = 0;
};

// The SDK's fallback for a game that gives none.
class DefaultSDKCallback : public SDKCallback {
 public:
  void OnMailCountChanged(int count) override;
  void UseUIMode(int modeId) override;
  void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) override;
  std::string GetUserData() override { return ""; }
  void JumpPage(const std::string& data) override;
  int GetMaxScore() override { return 1; }
  int GetGameLevel(bool) override { return 1; }
  void ShowTips(const std::string& tip) override;
};

// Answers the number of levels when `isMax`, else the selected level's index; -1 while there is no
// player state. That state lives a floor above, so whoever starts the SDK hands this in.
using GameLevelQuery = std::function<int(bool isMax)>;

// The game's own. No notice reaches a screen: they are only logged.
class SDKCallbackImpl : public SDKCallback {
 public:
  explicit SDKCallbackImpl(GameLevelQuery query = {}) : gameLevel(std::move(query)) {}

  void OnMailCountChanged(int count) override;
  void UseUIMode(int modeId) override;
  void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) override;
  std::string GetUserData() override { return "100_1_5,101_1_3,102_1_1,103_0_0,104_0_0"; }
  void JumpPage(const std::string& data) override;
  int GetMaxScore() override { return 111; }
  int GetGameLevel(bool isMax) override { return gameLevel ? gameLevel(isMax) : -1; }
  void ShowTips(const std::string& tip) override;

 private:
  GameLevelQuery gameLevel;
};

}  // namespace sdk
