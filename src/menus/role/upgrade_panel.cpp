#include "menus/role/upgrade_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "rewards/publisher_log.h"
#include "rewards/tasks/task_manager.h"

namespace menus {

using data::PlayerState;
using framework::EnumUIType;
using rewards::TaskManager;

namespace {

// Pictures are indices into the task manager's lists.
constexpr struct {
  int level, amount;
  bool isGold;
  int picture;
} kCurrencyRewards[] = {{2, 100, true, 0}, {4, 300, true, 1}, {6, 30, false, 0}};

// `gunId` is the gun on which the store then opens.
constexpr struct {
  int level, gunId, picture;
} kGunRewards[] = {{3, 9, 10},   {5, 2, 3},  {7, 14, 2}, {8, 6, 14}, {8, 6, 6},   {9, 4, 8},   {10, 13, 4},
                   {11, 11, 13}, {12, 3, 0}, {13, 5, 9}, {14, 8, 5}, {15, 12, 1}, {15, 12, 11}};

constexpr const char* kPageName = "UpdratePanel";

}  // namespace

// The page opens in the middle of a step and is drawn before its start, so it shows its prize at once.
void UpgradePanel::OnCreate() {
  instace = this;
  ShowRoleLevelUnlockAwrd();
}

void UpgradePanel::OnEnable() {
  PlayerState().uiPanels.push_back(EnumUIType::UpdratePanel);
  BackKeyPanel::OnEnable();
}

void UpgradePanel::OnStart() { framework::BindButtons(*this, {backBtn, goBtn}); }

void UpgradePanel::ShowRoleLevelUnlockAwrd() {
  for (const auto& picture : gunImages) picture->Destroy();
  gunImages.clear();
  goBtn->SetActive(true);

  const int level = PlayerState()._savePlayers.level;
  PayCurrency(level);
  AnnounceGuns(level);
  Lv->text = fmt::format("Lv.{}", level);
  PlayerState().SetSaveData();
}

void UpgradePanel::PayCurrency(int level) {
  for (const auto& reward : kCurrencyRewards) {
    if (reward.level != level) continue;
    tip->text =
        fmt::format("Congratulations on getting {} {}!", reward.amount, reward.isGold ? "Golds" : "Diamonds");
    goBtn->SetActive(false);
    AddPicture(
        (reward.isGold ? TaskManager::instence->gold : TaskManager::instence->diamond).at(reward.picture));
    data::AddCapped(reward.isGold ? PlayerState().goldNum : PlayerState().diamondNum, reward.amount);
  }
}

void UpgradePanel::AnnounceGuns(int level) {
  for (const auto& reward : kGunRewards) {
    if (reward.level != level) continue;
    tip->text = "You Can Use!";
    PlayerState().selectGunid = reward.gunId;
    AddPicture(TaskManager::instence->gunsImg.at(reward.picture));
  }
}

void UpgradePanel::AddPicture(const engine::Template& picture) {
  gunImages.emplace_back(TaskManager::CrateGunImage(picture, *gride));
}

void UpgradePanel::OnButtonClick(engine::Object& go) {
  framework::PlayUiSound(backBtn == go ? framework::UiSound::kBack : framework::UiSound::kButton);
  backBtn == go ? SetBack() : SetGo();
}

void UpgradePanel::SetBack() {
  data::CloseAndForget(EnumUIType::UpdratePanel);
  framework::OpenUI(data::LastPanel());
  rewards::LogPageChange(kPageName);
}

void UpgradePanel::SetGo() {
  PlayerState().UpgradeToGunStore = true;
  PlayerState().ClossGuide();  // a tutorial stage left under the store would swallow its Buy button
  data::CloseAndForget(EnumUIType::UpdratePanel);
  // An earlier page may have led to the store already; going back copes with one entry only.
  if (std::ranges::count(PlayerState().uiPanels, EnumUIType::GunStorePagePanel) > 0)
    data::CloseAndForget(EnumUIType::GunStorePagePanel);
  data::OpenAndRemember(EnumUIType::GunStorePagePanel);
  rewards::LogPageChange(kPageName);
}

}  // namespace menus
