// A view of one gun at its level, with links to the store and to its skins. It changes nothing itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/panels/ui_type.h"
#include "framework/widgets/click_delay.h"
#include "menus/views/side_view.h"

namespace menus {

// Keeps the words, pictures and models for the guns, and shows those whose gunId equals the
// panel's. OnUpdate calls SetShowGunInfo on each frame, so whoever opens the view has only to set
// gunId. The links go through LeadTo, which closes this panel before opening the next.
class GunUpgradePanel : public SideView {
 public:
  // Sizes both the texts in gunMess and the labels in gunInfos, which are matched by index.
  static constexpr int kLines = 4;

  struct gunMess {
    int gunLV = 0;
    std::array<std::string, kLines> guninfo;
  };

  struct gunInfo {
    // Matched by value, so the order of guns does not matter.
    int gunId = 0;
    engine::Sprite gunName;
    std::string jieshao;  // the introduction
    std::vector<gunMess> gunmess;
    engine::Ref<engine::Object> gun;  // the model
  };

  // Also an index into the player's haveGuns, where at() throws if it is out of range.
  int gunId = 0;
  std::vector<gunInfo> guns;
  engine::Ref<engine::Object> changeBtn, upgradeBtn, skinBtn, effectgame;
  engine::Ref<engine::Image> gunNameImg;
  engine::Ref<engine::Text> gunLV, gunDemage, gunBulletNum, jieshao;
  std::array<engine::Ref<engine::Text>, kLines> gunInfos;
  CostLabel cost;

  void SetShowGunInfo();
  void OnButtonClick(engine::Object& go);
  void SetChange() { LeadTo(framework::EnumUIType::GunStorePagePanel); }
  void SetSKin() { LeadTo(framework::EnumUIType::GunSkinPanel); }
  void SetUpgrade() { upgradeDelay.Accept(1); }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override { SetShowGunInfo(); }

  static void LeadTo(framework::EnumUIType panel);
  void ShowPresentation(const gunInfo& info, int curGunLV);

  framework::ClickDelay upgradeDelay;
};

}  // namespace menus
