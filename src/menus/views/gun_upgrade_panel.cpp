/*
 * Fills the view from two sources: the player's record gives the gun's level, and the config row
 * for that gun and level gives cost, damage and magazine. The name, introduction and lines of text
 * come from the panel's own list. Since everything is read again on each call, a changed gunId or
 * level needs no other step.
 */
#include "menus/views/gun_upgrade_panel.h"

#include <fmt/format.h>

#include "data/config_data.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"

namespace menus {

using data::PlayerState;
using framework::EnumUIType;

namespace {

constexpr int kVideoPosition = -2;
// A damage of 12 with 5 bullets reads "12*5"; the product is not worked out.
constexpr int kVolleyGun = 9;  // its damage is shown times its magazine

}  // namespace

void GunUpgradePanel::OnEnable() {
  effectgame->SetActive(false);
  PlayerState().ADPos = kVideoPosition;
  SideView::OnEnable();
}

void GunUpgradePanel::OnStart() { framework::BindButtons(*this, {backBtn, changeBtn, upgradeBtn, skinBtn}); }

void GunUpgradePanel::SetShowGunInfo() {
  const int curGunLV = PlayerState()._savePlayers.haveGuns.at(gunId).gunLevel;
  // Indexed by gun, then by level, so the table needs a row for the level in the record.
  const data::Gun_Data& row = data::ConfigData::Instance().gunConfigData[gunId][curGunLV];
  cost.Show(row.costCoin, row.costDiamond);
  gunLV->text = std::to_string(curGunLV);
  gunBulletNum->text = std::to_string(row.bulletMaxNum);
  gunDemage->text =
      gunId == kVolleyGun ? fmt::format("{}*{}", row.damage, row.bulletMaxNum) : std::to_string(row.damage);

  // Goes through the whole list, so that the model of a gun shown earlier is hidden.
  for (const gunInfo& info : guns) {
    info.gun->SetActive(info.gunId == gunId);
    if (info.gunId == gunId) ShowPresentation(info, curGunLV);
  }
}

void GunUpgradePanel::ShowPresentation(const gunInfo& info, int curGunLV) {
  gunNameImg->sprite = info.gunName;
  jieshao->text = info.jieshao;
  for (const gunMess& lines : info.gunmess) {
    // A level with no entry of its own leaves the four lines as they were.
    if (lines.gunLV != curGunLV) continue;
    for (int i = 0; i < kLines; ++i) gunInfos[i]->text = lines.guninfo[i];
  }
}

void GunUpgradePanel::OnButtonClick(engine::Object& go) {
  // Returns ahead of the click sound, which is for the other buttons.
  if (backBtn == go) return SetBack();
  framework::PlayUiSound(framework::UiSound::kButton);
  if (changeBtn == go) SetChange();
  if (upgradeBtn == go) SetUpgrade();
  if (skinBtn == go) SetSKin();
}

// The view stays in the history, so going back returns to it.
void GunUpgradePanel::LeadTo(EnumUIType panel) {
  framework::CloseUI(EnumUIType::GunUpgradePanel);
  data::OpenAndRemember(panel);
}

}  // namespace menus
