/*
 * Turns a ring of models by moving places, not skins. ShowGun records where the models stand in
 * gunPoss, one place for each skin; a turn rotates that list and sends every model to the place
 * now at its own index. Which skin comes to the front is read from where the models stand before
 * the move, and BringToFront then sets the indices and buttons that SetUse relies on.
 */
#include "menus/views/gun_skin_panel.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/skin_key.h"
#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"

namespace menus {

using namespace engine;
using framework::PlayUiSound, framework::UiSound;

namespace {

constexpr int kVideoPosition = -20;
// The delay outlasts the turn, so the models are at rest when TurnRing reads their positions to
// find the next front one.
constexpr float kTurnTime = 0.25f, kTurnDelay = 0.5f;

// Swings the model to 30 degrees and back without end; TurnRing stops it with KillAll.
void Spin(Object& model) {
  Tween::LocalRotate(model, {0, 30, 0}, 3).Loops(Tween::kForever, LoopKind::kBackAndForth);
}

}  // namespace

void GunSkinPanel::OnEnable() {
  ShowGun();
  data::PlayerState().ADPos = kVideoPosition;
  SideView::OnEnable();
}

void GunSkinPanel::OnStart() {
  // Read before write: the other way round, the unread isHave flags would replace what was stored.
  SaveSkinDate();
  SetSkinIsUse();
  framework::BindButtons(*this, {backBtn, useBtn, buyBtn, leftBtn, rightBtn});
}

void GunSkinPanel::SaveSkinDate() {
  for (GunMaterial& gun : gunmaterials) {
    for (int skin = 0; skin < std::ssize(gun.guns); ++skin) {
      // With nothing stored, skin 0 of each gun counts as owned and the rest do not. Only a stored
      // 1 means owned.
      gun.guns[skin].isHave = Store::GetInt(data::SkinKey(gun.gunID, skin), skin == 0) == 1;
    }
  }
}

void GunSkinPanel::SetSkinIsUse() const {
  for (const GunMaterial& gun : gunmaterials) {
    for (int skin = 0; skin < std::ssize(gun.guns); ++skin) {
      Store::SetInt(data::SkinKey(gun.gunID, skin), gun.guns[skin].isHave);
    }
  }
}

void GunSkinPanel::ShowGun() {
  gunmateIndex = 0;
  Spin(*Skins().front().guns);
  gunmaterials[gunid].gun->SetActive(true);
  InitGunPoss();
}

void GunSkinPanel::InitGunPoss() {
  // The view can be enabled again, and places kept from before would make the list longer than the
  // skins.
  gunPoss.clear();
  for (const Guns& skin : Skins()) gunPoss.push_back(skin.guns->LocalPosition());
}

// Places {A, B, C} become {B, C, A}, so skin 0 goes to where skin 1 stood. The list must not be
// empty; TurnRing returns before this when there are fewer than two.
void GunSkinPanel::SetGunPos() { std::ranges::rotate(gunPoss, gunPoss.begin() + 1); }

void GunSkinPanel::OnButtonClick(Object& go) {
  if (backBtn == go) SetBack();
  if (useBtn == go) SetUse();
  if (buyBtn == go) SetBuySkin();
  // The button is compared first, so other buttons do not use up the delay that left and right
  // share.
  if (leftBtn == go && turnDelay.Accept(kTurnDelay)) SetLeft();
  if (rightBtn == go && turnDelay.Accept(kTurnDelay)) SetRight();
}

void GunSkinPanel::TurnRing(bool isRight) {
  PlayUiSound(UiSound::kButton);
  if (gunPoss.size() < 2) return;
  if (isRight) {
    SetGunPos();
  } else {
    std::ranges::rotate(gunPoss, gunPoss.end() - 1);
  }

  for (int k = 0; k < std::ssize(gunPoss); ++k) {
    Object& model = *Skins()[k].guns;
    const Vec3 place = model.LocalPosition();
    // A model at (-2, -1, -1) comes to the front on a right turn, one at (2, -1, -1) on a left
    // turn.
    if (place.z < 0 && place.y < 0 && (isRight ? place.x < 0 : place.x > 0)) {
      BringToFront(k);
    } else {
      Tween::KillAll(model);
      Tween::Scale(model, kSideScale, kTurnTime);
    }
    // Started after KillAll, which would otherwise end this move too.
    Tween::LocalMove(model, gunPoss[k], kTurnTime);
  }
}

void GunSkinPanel::BringToFront(int index) {
  const Guns& skin = Skins()[index];
  Tween::Scale(*skin.guns, 1, kTurnTime);
  Spin(*skin.guns);
  gunmateIndex = skin.gunMate;
  gunIndex = index;
  useBtn->SetActive(skin.isHave);
  buyBtn->SetActive(!skin.isHave);
  if (!skin.isHave) PaySkin(index);
}

void GunSkinPanel::PaySkin(int index) {
  const Guns& skin = Skins().at(index);
  if (!CostLabel::IsFull(skin.goldBuy, skin.DiamondBuy)) cost.Show(skin.goldBuy, skin.DiamondBuy);
}

void GunSkinPanel::SetUse() {
  PlayUiSound(UiSound::kButton);
  if (!Skins()[gunIndex].isHave) return Log::Quietly(LogKind::kInfo, "还没有该皮肤");  // not owned yet
  data::PlayerState().SetSaveData();
  SetBack();
}

void GunSkinPanel::SetBuySkin() { PlayUiSound(UiSound::kButton); }

}  // namespace menus
