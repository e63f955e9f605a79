// The gun store: a list of every gun, and the details of the chosen one, which can be bought, upgraded, put
// into a slot or had for its chips. What the buttons do is in gun_store_actions.cpp.
#pragma once

#include <vector>

#include "data/player_records.h"
#include "data/teach_step.h"
#include "engine/ui/image.h"
#include "framework/panels/back_key.h"
#include "menus/store/gun_item.h"

namespace menus {

class GunStorePagePanel : public framework::BackKeyPanel {
 public:
  using Node = engine::Ref<engine::Object>;
  using Label = engine::Ref<engine::Text>;
  using Picture = engine::Ref<engine::Image>;

  static inline engine::Ref<GunStorePagePanel> instance;
  static inline const engine::Vec3 kUpgradePageAway{969, 0, 0};  // where `upgradePageBG` slides in from
  static inline const engine::Vec3 kTipPlace{0, 362, 0};

  std::vector<engine::Ref<GunItem>> guns;
  engine::Ref<GunItem> curGunItem;
  int curGunId = 0;

  // ---- Buttons
  Node backBtn, BuyBtn, UpgradeBtn, UseBtn, videoBtn;
  engine::Sprite canUpgrade, cantUpgrade, canUse, cantUse;
  Node tip;  // the role level is too low
  data::TeachStep step4, step5;

  // ---- The chosen gun
  Label curGunName, curGunLevel, curGunDemager, curGunBolliterNum, curheadShoot;
  Node upMessage;  // the next level's column
  Label curupGunDemager, curupGunBolliterNum, curupheadShoot;
  std::vector<Label> curGunMessages;
  std::vector<Node> skillMessage;
  std::vector<Picture> stars;
  std::vector<engine::Sprite> starSp;
  Node lockobj, roleText;
  Label needLevel, roleLeve;

  // ---- Its prices
  Node diamondImg, goldImg, disCountImg, updiamondImg, upgoldImg;
  Label price, oldPrice, discountTime, upPrice;

  // ---- The chip exchange
  Node DuiHaunBtn, gunClickTipText;
  Picture DuiHaunImg;
  Label clipsNumText;
  engine::Sprite canExchange;

  // ---- The slot chooser
  Node gunLan, gun1, gun2;
  Picture gunLan1, gunLan2;
  engine::Sprite wenHao;  // the question mark of an empty slot

  // ---- The page that celebrates an upgrade
  Node upgradePage, upgradePageBG, efffect, bgBack;
  Picture gunImag;
  Label level;

  void SetInit(int gunid);
  void SetGunLanInit();
  void SetUpgradeMess(int id);  // `id` is a place in `guns`
  void SetUpgradeMessInit();

  void OnButtonClick(engine::Object& go);
  void SetBuy();
  void SetUpgrade();
  void SetUse();
  void SetUseClipsGetGun();
  void SetWatchVideoGetAward();
  void SetBack() override;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowChips();
  void ShowLock(const GunItem& item);
  void ShowPrices(const GunItem& item);
  void ShowStats(const GunItem& item);
  void AdvanceGuide(int fromStep, const data::TeachStep& target);
  static void TakeBackHint();
  static bool IsAtUseHint();  // the tutorial's overlay points at Use
  engine::Routine Celebrate(engine::Ref<GunItem> item);

  const data::GunsChip* Chips() const;  // the chosen gun's, if it has any
  bool HasAllChips() const;
  void Grant();
  void PutIntoSlot(int& slot);
  static void ShowBuySucced(const engine::Sprite& picture);

  bool isNextClick = false;  // the celebration is over and may be closed
};

}  // namespace menus
