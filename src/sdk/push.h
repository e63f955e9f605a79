// The SDK's side for advertisements, rewarded videos and the promotion of other games.
#pragma once

#include <string>

#include "engine/platform/java.h"
#include "sdk/ad_result.h"
#include "sdk/promotion/game_show_data.h"

namespace sdk {

class Push {
 public:
  void Init();

  void ShowAdAndVideo(int position, AdResultHandler callback);

  void GetGamePromotionData(bool isOnlyOne, int position, const GameShowHandler& handler);
  void CallPushEvent(int id, int position);
  void SendGamePromotionLog(int position, int adId);

  // Nothing unless the text is a JSON array in which every object has a whole number as its "id".
  static GameShowList Parse(const std::string& text);

 private:
  const engine::JavaClass& Bound();  // tries once more when the handle is empty

  engine::JavaClass _mJava;
};

}  // namespace sdk
