// The level-up page, which pays or announces the reward of the role level just reached.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"

namespace menus {

class UpgradePanel : public framework::BackKeyPanel {
 public:
  static inline engine::Ref<UpgradePanel> instace;

  engine::Ref<engine::Object> backBtn, goBtn;
  engine::Ref<engine::Text> tip, Lv;
  engine::Ref<engine::Object> gride;  // holds the reward's pictures

  void ShowRoleLevelUnlockAwrd();
  void OnButtonClick(engine::Object& go);
  void SetBack() override;
  void SetGo();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void PayCurrency(int level);
  void AnnounceGuns(int level);
  void AddPicture(const engine::Template& picture);

  std::vector<engine::Ref<engine::Object>> gunImages;
};

}  // namespace menus
