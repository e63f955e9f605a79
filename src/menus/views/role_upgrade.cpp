/*
 * Draws the hero's current level beside the next one, from the config rows at curRoleLV and
 * curRoleLV + 1. SetRoleInit does the whole drawing, on start and again after an accepted press,
 * so a change of curRoleLV shows only once it is called. Drawing is not free of effects: with the
 * machine gun unlocked it also writes that gun's level into the player's record and saves.
 */
#include "menus/views/role_upgrade.h"

#include "data/config_data.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/sound_manager.h"

namespace menus {

using namespace engine;
using data::PlayerState;
using framework::PlayUiSound, framework::UiSound;

namespace {

// The highest level from which a next one is shown: 11 reads row 12, while 12 reads no further row
// for the life and gun columns.
constexpr int kLastUpgradeLevel = 11;
constexpr float kDegreesPerPixel = -0.5f;

const data::Rows<data::Hero_Data>& Hero() { return data::ConfigData::Instance().roleConfigData[0]; }

std::string SkillText(bool isUnlocked, int value) { return isUnlocked ? std::to_string(value) : "UnClock"; }

}  // namespace

void Roleupgrade::OnEnable() {
  // The view may have been closed while the effect was still showing.
  efectGameobj->SetActive(false);
  SideView::OnEnable();
}

void Roleupgrade::OnStart() {
  SetRoleInit();
  const Ref self = this;
  slideEventTrigger->setMoveAction([self](float pixels) { self->OnClickMoveX(pixels); },
                                   [self](float pixels) { self->OnClickMoveY(pixels); });
  framework::BindButtons(*this, {upgradeBtn, backBtn});
}

void Roleupgrade::SetRoleInit() {
  const data::Hero_Data& now = Hero()[curRoleLV];
  if (curRoleLV == Hero()[1].levelLimit) upInfo->SetActive(false);
  ShowMachineGun();
  ShowRecovery();
  if (now.life > 3) bloodBG->SetActive(true);
  beforLife->text = std::to_string(now.life);
  if (curRoleLV <= kLastUpgradeLevel) upLife->text = std::to_string(Hero()[curRoleLV + 1].life);
  cost.Show(now.costCoin, now.costDaimond);
}

void Roleupgrade::ShowMachineGun() {
  // The machine gun is taken to be the last record, so a gun added after it would be levelled in
  // its place. This is a reference: the assignment below changes the player's data.
  data::SaveGunProperty& record = PlayerState()._savePlayers.haveGuns.back();
  const auto& gun = data::ConfigData::Instance().gunConfigData[record.gunId];
  const bool isUnclock1 = Hero()[curRoleLV].Skill0UnLock != 0;
  skill1->SetActive(!isUnclock1);
  beforM134->text = SkillText(isUnclock1, gun[curRoleLV].damage);
  if (isUnclock1) {
    // The gun has no level of its own to raise; at hero level 5 it is set to 5.
    record.gunLevel = curRoleLV;
    PlayerState().SetSaveData();
  }
  if (curRoleLV > kLastUpgradeLevel) return;
  // If level 5 were the first to unlock the gun, level 4 would show "UnClock" now and the damage
  // of row 5 as next.
  upM134->text = SkillText(isUnclock1 || Hero()[curRoleLV + 1].Skill0UnLock == 1, gun[curRoleLV + 1].damage);
}

void Roleupgrade::ShowRecovery() {
  const bool isUnclock2 = Hero()[curRoleLV].Skill1UnLock != 0;
  skill2->SetActive(!isUnclock2);
  beforRecover->text = SkillText(isUnclock2, Hero()[curRoleLV].HpAdd);
  // Once unlocked, the limit is the last upgrade level; while locked, it is whether a next row
  // exists. Past either, upRecover keeps its text.
  if (isUnclock2 ? curRoleLV > kLastUpgradeLevel : !Hero().Has(curRoleLV + 1)) return;
  const data::Hero_Data& next = Hero()[curRoleLV + 1];
  upRecover->text = SkillText(isUnclock2 || next.Skill1UnLock == 1, next.HpAdd);
}

void Roleupgrade::OnButtonClick(Object& go) {
  if (backBtn == go) return SetBack();
  PlayUiSound(UiSound::kButton);
  // Only two buttons are bound, so whatever is not back is the upgrade.
  SetRoleUpgrade();
}

void Roleupgrade::SetRoleUpgrade() {
  // The delay equals the effect's second in WaitForTiem, so an earlier press does not cut short
  // the effect of a later one. Accept runs first, so a press at the top level uses the delay too.
  if (!upgradeDelay.Accept(1) || curRoleLV > kLastUpgradeLevel) return;
  const data::Hero_Data& now = Hero()[curRoleLV];
  // Being short of either one is enough to open the shop; an exact amount passes.
  if (PlayerState().goldNum < now.costCoin || PlayerState().diamondNum < now.costDaimond) {
    return data::OpenAndRemember(framework::EnumUIType::GoldAndDiamondShopPanel);
  }
  PlayUiSound(UiSound::kUpgrade);
  efectGameobj->SetActive(true);
  SetRoleInit();
  Start(WaitForTiem());
}

Routine Roleupgrade::WaitForTiem() {
  co_await Seconds(1);
  efectGameobj->SetActive(false);
}

void Roleupgrade::OnClickMoveX(float coefficient) {
  // A drag of 20 pixels turns the model by -10 degrees. The new turn is multiplied on the left, so
  // it is applied after the rotation the model already has.
  role->SetRotation(Euler({0, kDegreesPerPixel * coefficient, 0}) * role->Rotation());
}

}  // namespace menus
