// Holds up to two of the publisher's other games for the promotion buttons, and fetches their pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "sdk/promotion/game_show_data.h"

namespace sdk {

enum class PromotionPos {
  NONE = 0,
  封面 = 1,  // cover
  失败 = 2,  // failure
  胜利 = 3,  // victory
};

enum class PromotionType { ICON = 0, Banner = 1 };

struct PromotionDataVO {
  GameShowData gameData;
  engine::Sprite iconTexture;  // each is empty until loaded, and when loading failed
  engine::Sprite imgTexture;
  engine::Sprite bannerTexture;
  bool isDone = false;

  engine::Sprite PictureFor(PromotionType type) const;
  std::string ToString() const;
};

// Shared, because a button keeps its entry when a newer list arrives.
using PromotionEntry = std::shared_ptr<PromotionDataVO>;

class PromotionManager : public engine::Component {
 public:
  static constexpr int ERROR_COUNT = 3;  // tries for each picture
  static inline engine::Ref<PromotionManager> instance;

  std::vector<PromotionEntry> data;
  // An entry has finished loading. The screen that sees this clears it and shows its promotion button.
  bool isLoadDate = false;
  std::vector<GameShowData> testData;  // the list of editor runs

  void LoadData();

  // A random one of the entries that have the pictures for such a button; null when none has.
  PromotionEntry GetPromontion(PromotionType type, bool hasDetail) const;
  static void OpenUrl(PromotionPos pos, const GameShowData* vo);
  void LogTestData() const;

 private:
  void OnCreate() override { instance = this; }
  void LoadDataCallback(GameShowList dataList);
  engine::Routine Download();
};

}  // namespace sdk
