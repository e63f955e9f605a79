/*
 * Turns earned experience into role levels at the pace of the bar. Each frame the shown amount
 * runs up towards the saved `curEp`, and on reaching `ep` it raises the level and brings up the
 * level-up page. `SetExpInit` has to come first, since it loads the `ep` by which the bar's length
 * is divided.
 */
#include "menus/role/hp_and_ep_show.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config_data.h"
#include "data/data_manager.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "framework/panels/ui_manager.h"
#include "menus/role/upgrade_panel.h"

namespace menus {

using namespace engine;
using data::PlayerState;
using framework::EnumUIType;

namespace {

data::SavePlayer& Record() { return PlayerState()._savePlayers; }

bool IsAtTopLevel() { return Record().level >= PlayerState().maxLevel; }

}  // namespace

void HPAndEPShow::OnStart() {
  SetExpInit();
  SetHpAndEp();
}

void HPAndEPShow::OnUpdate() {
  if (!IsAtTopLevel() && PlayerState().isShowExpup) SetExp();
  SetHpAndEp();
}

void HPAndEPShow::SetExpInit() {
  // The bar never starts beyond what the player owns: a saved 50 with 30 owned gives 30.
  lastEp = Record().lastEp = std::min(Record().lastEp, Record().curEp);
  ep = data::ConfigData::Instance().roleConfigData[PlayerState().curPlayerI][Record().level].ep;
}

void HPAndEPShow::SetExp() {
  if (lastEp >= Record().curEp) return;
  // At 400 a second, a frame of 0.02 seconds adds 8, but never past `curEp`.
  lastEp = Record().lastEp = std::min(lastEp + Time::Delta() * addSpeed, Record().curEp);
  if (lastEp >= ep) LevelUp();
  PlayerState().SetSaveData();
  PlayerState().SetLoadData();
}

// The surplus carries over: 130 owned with 100 needed leaves 30, and the bar refills from 0. The
// old `ep` must be taken off before `SetExpInit` replaces it.
void HPAndEPShow::LevelUp() {
  Record().curEp -= ep;
  Record().lastEp = 0;
  ++Record().level;
  SetExpInit();
  ShowLevelUpPanel();
}

void HPAndEPShow::SetHpAndEp() {
  RoleLevel->text = fmt::format("Lv.{}", Record().level);
  EPText->text = fmt::format("{}/{}", static_cast<int>(lastEp), static_cast<int>(ep));
  EPText->object().SetActive(!IsAtTopLevel());
  EP->GetRect().SetSize(kFullSize * Vec2(IsAtTopLevel() ? 1 : Clamp01(lastEp / ep), 1));
}

void HPAndEPShow::ShowLevelUpPanel() {
  // A new page shows its reward on creation; one already listed is refreshed for the new level.
  if (std::ranges::count(PlayerState().uiPanels, EnumUIType::UpdratePanel) == 0) {
    framework::OpenUI(EnumUIType::UpdratePanel);
  } else if (UpgradePanel::instace) {
    UpgradePanel::instace->ShowRoleLevelUnlockAwrd();
  }
}

void ShowRoleLV::OnStart() {
  totalExp->text = std::to_string(Store::GetInt("TotalExp"));
  nowExp->text = std::to_string(Store::GetInt("NowExp"));
  ExpLength = nowExpNum * kFullSize.x / totalExpNum;
  SetExpStripLenght();
}

void ShowRoleLV::OnUpdate() { lv->text = std::to_string(Record().level); }

}  // namespace menus
