/*
 * Keeps a store entry's copy of its gun's saved record and table values, and shows its marks.
 * `GunInit` fills the copy on creation, and the store calls it again whenever it selects the gun,
 * as it does after an upgrade. A click goes the other way, handing the gun's id to the store
 * panel.
 */
#include "menus/store/gun_item.h"

#include <fmt/format.h>

#include "data/config_data.h"
#include "data/data_manager.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "menus/store/gun_store_page_panel.h"

namespace menus {

using data::PlayerState;

void GunItem::OnStart() {
  framework::BindClick(gun, [self = engine::Ref(this)] { self->SetChoiceGun(); });
}

void GunItem::OnLateUpdate() {
  ownedMark->SetActive(isHave);
  // Slot and lock are worked out from the player state every frame, so they need no `GunInit` to
  // follow a change.
  slotMark->SetActive(IsInSlot());
  lockMark->SetActive(IsLocked());
  discountMark->SetActive(isDisCount && !isHave);
  if (chipsMark) chipsMark->SetActive(!isDisCount && !isHave);  // the three marks share a corner
}

void GunItem::GunInit() {
  const data::SaveGunProperty& record = PlayerState()._savePlayers.haveGuns.at(gunID);
  gunLevel = record.gunLevel;
  gunStarNum = record.gunStarNum;
  payGold = record.payGold;
  payDiamond = record.payDiamond;
  isHave = record.isHave;
  isDisCount = record.isDiscount;

  const auto& levels = data::ConfigData::Instance().gunConfigData[gunID];
  const data::Gun_Data& now = levels[gunLevel];
  gunDemager = now.damage;
  gunBolliterNum = now.bulletMaxNum;
  headShot = now.headDamage;
  upgradePayGold = now.costCoin;
  upgradePayDiamond = now.costDiamond;
  // The top level has no next level to show, so the "up" values stay as they were and the store
  // hides them. With a top level of 5, level 4 still reads entry 5, and level 5 stops here.
  if (IsAtTopLevel()) return;

  const data::Gun_Data& next = levels[gunLevel + 1];
  upgunDemager = next.damage;
  upgunBolliterNum = next.bulletMaxNum;
  upheadShot = next.headDamage;
}

void GunItem::SetChoiceGun() const {
  framework::PlayUiSound(framework::UiSound::kButton);
  GunStorePagePanel::instance->SetInit(gunID);
}

// The limit itself is enough: with a limit of 5, level 4 is locked and level 5 is not.
bool GunItem::IsLocked() const { return PlayerState()._savePlayers.level < roleLevelLimit; }

bool GunItem::IsInSlot() const {
  const data::SavePlayer& player = PlayerState()._savePlayers;
  return gunID == player.selectGunIs || gunID == player.selectGunIs2;
}

void GunClipsItem::OnEnable() {
  const data::GunsChip& chips = PlayerState().mGunsClips.at(id);
  clipNum->text = fmt::format("{}/{}", chips.curGunClip, chips.needGunClip);
}

}  // namespace menus
