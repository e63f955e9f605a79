// The skins of one gun, as models in a ring that turns left and right. Skins are won on the wheel; none can
// be bought here.
#pragma once

#include <vector>

#include "framework/widgets/click_delay.h"
#include "menus/views/side_view.h"

namespace menus {

class GunSkinPanel : public SideView {
 public:
  static constexpr float kSideScale = 0.5f;  // of the models that are not in front

  // One skin.
  struct Guns {
    engine::Ref<engine::Object> guns;  // the model
    int gunMate = 0;                   // its material's number
    bool isHave = false;
    int goldBuy = 0, DiamondBuy = 0;
  };

  // One gun's skins, in ring order. Only the front one's two neighbours may stand at a negative y and z: by
  // that a turn knows them.
  struct GunMaterial {
    int gunID = 0;
    engine::Ref<engine::Object> gun;  // holds the models
    std::vector<Guns> guns;
  };

  int gunid = 0;
  std::vector<GunMaterial> gunmaterials;  // by gun id
  engine::Ref<engine::Object> useBtn, buyBtn, leftBtn, rightBtn;
  CostLabel cost;
  int gunIndex = 0, gunmateIndex = 0;  // of the skin in front

  void SaveSkinDate();        // reads who is owned from the store
  void SetSkinIsUse() const;  // writes it
  void ShowGun();
  void InitGunPoss();
  void SetGunPos();
  void SetRight() { TurnRing(true); }
  void SetLeft() { TurnRing(false); }
  void PaySkin(int index);

  void OnButtonClick(engine::Object& go);
  void SetUse();
  void SetBuySkin();

 private:
  void OnEnable() override;
  void OnStart() override;

  std::vector<Guns>& Skins() { return gunmaterials.at(gunid).guns; }
  void TurnRing(bool isRight);
  void BringToFront(int index);

  std::vector<engine::Vec3> gunPoss;  // by skin
  framework::ClickDelay turnDelay;
};

}  // namespace menus
