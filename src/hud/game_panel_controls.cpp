// The in-battle screen's buttons and keys, and the hints that teach them.
#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "hud/game_panel.h"
#include "hud/held_gun.h"
#include "hud/story/guide_panel.h"
#include "hud/story/talk_message.h"

namespace hud {

using namespace battle;
using namespace engine;
using data::PlayerState;
using data::TeachEnum;

namespace {

constexpr double kRepeatSeconds = 0.02;  // of held fire

// A developer's aid: a key for each gun, in the order of their ids.
void CheckGunKeys() {
  using enum Key;
  constexpr Key kGunKeys[] = {k0, k1, k2, k3, k4, k5, k6, k7, k8, k9, kF1, kF2, kF3, kF4, kF5, kF6, kF7, kQ};
  for (int id = 0; id < std::ssize(kGunKeys); ++id) {
    if (Input::KeyPressed(kGunKeys[id])) GunController().StartSwitch(id, false, true);
  }
}

}  // namespace

bool IsFirstFingerLifted() {
  const auto touches = Input::Touches();
  return !touches.empty() && !touches.front().IsDown();
}

void GamePanel::CheckKeys() {
  if (Input::KeyPressed(Key::kBack)) OnBackKey();

  const bool isSpaceHeld = Input::KeyHeld(Key::kSpace);
  if (isSpaceHeld) {
    CameraManager::instance->SetFireBullet();
    ++comboAttackCnt;
    if (isCanClickFight) EndHint();  // the other hints switch fire off
  }
  if (std::exchange(wasSpaceHeld, isSpaceHeld) && !isSpaceHeld) comboAttackCnt = 0;
  if (Device::IsEditor()) CheckGunKeys();
}

// The back key pauses the running battle and, from the pause panel, goes on with it. On the lent gun's notice
// it presses the notice's one button. Under any other pause, such as a hint, a wave break or a page over the
// battle, it does nothing here.
void GamePanel::OnBackKey() {
  if (demoPanel->IsActive()) return OnButtonClick(*knowBtn);
  const bool isOnlyThePausePanel = pausePanel->IsActive() && framework::TimeScale::pauseNum() == 1 &&
                                   framework::UIManager::mInstance().PanelAction.empty();
  if (isOnlyThePausePanel) return SetGameNotPause();
  if (Time::Scale() != 0) SetGamePause();
}

void GamePanel::CheckAttack() {
  if (isEnterAttack && Time::UnscaledNow() - time > kRepeatSeconds) {
    ++comboAttackCnt;
    SetAttack();
  }
  if (IsFirstFingerLifted()) isEnterAttack = false;
}

void GamePanel::SetAttack() {
  if (!isCanClickFight || !CameraManager::instance) return;
  isEnterAttack = true;
  time = Time::UnscaledNow();
  CameraManager::instance->SetFireBullet();
  data::DataManager::ClossGuide();
  EndHint();
}

void GamePanel::OnClickButtonUp() {
  isEnterAttack = false;
  comboAttackCnt = 0;
}

void GamePanel::RefreshBullet() {
  if (!isCanClickReSetBullte || !PlayerState().isClick || !CameraManager::instance) return;
  data::DataManager::ClossGuide();
  GunController().RefreshBullet();
  EndHint();
  isCanClickFight = true;
}

void GamePanel::OnClickChangeViewS(int num) {
  if (!HeldGun()) return;
  framework::PlayUiSound(framework::UiSound::kButton);
  CameraManager::instance->SliderChangView(num);
  if (num == 2 || num == 4 || num == 8) crossStarMoveSpeed = 8.f / static_cast<float>(num);
}

void GamePanel::OnClickChangeView() {
  if (!HeldGun()) return;
  framework::PlayUiSound(framework::UiSound::kButton);
  CameraManager::instance->ChangeView(2);
}

void GamePanel::QuickCameraRotate(bool isleft) {
  if (CameraManager::instance) CameraManager::instance->QuickChangeCamera(isleft);
}

// Not over a result panel, which ends or interrupts the battle, nor a second time over the pause panel.
void GamePanel::SetGamePause() {
  using framework::EnumUIType, framework::IsOpen;
  const bool isResultUp =
      IsOpen(EnumUIType::RelivePanel) || IsOpen(EnumUIType::LostPanel) || IsOpen(EnumUIType::WinPanel);
  if (isCanStop && !isResultUp && !pausePanel->IsActive()) ShowPaused(true);
}

void GamePanel::SetGameNotPause() { ShowPaused(false); }

void GamePanel::ShowPaused(bool isPaused) {
  framework::PlayUiSound(framework::UiSound::kButton);
  gamePauseImg->SetActive(!isPaused);
  notGamePauseImg->SetActive(isPaused);
  pausePanel->SetActive(isPaused);
  framework::TimeScale::SetPause(isPaused);
}

void GamePanel::OnButtonClick(Object& go) {
  if (&go == skillBtn.Get()) OnClickSetSkill();
  if (&go == knowBtn.Get()) {
    framework::PlayUiSound(framework::UiSound::kButton);
    SetDemoGunKnow();
  }
  if (&go == changeGunBtn.Get() && HeldGun() && GunController().curGunStateType == GunState::Idle)
    ChangeGun();
}

void GamePanel::ChangeGun() {
  const data::SavePlayer& player = PlayerState()._savePlayers;
  gunLan = gunLan == 2 ? 1 : 2;
  GunController().StartSwitch(gunLan == 1 ? player.selectGunIs2 : player.selectGunIs, false, true);
}

void GamePanel::ShowGuide(TeachEnum guidetype) {
  if (!isNeedGuide) return;
  guidePanel->Open();
  for (const Guidefiger& hint : guideFigers) {
    if (hint.guideType != guidetype || guidetype > TeachEnum::放技能) continue;
    isCanClickFight = guidetype == TeachEnum::开火;
    isCanClickReSetBullte = guidetype == TeachEnum::换子弹;
    isCanClickSkill = guidetype == TeachEnum::放技能;
    if (guidetype == TeachEnum::开火) AimAtNearestHead();
    if (guidetype == TeachEnum::滑动) {
      guidePanel->ShowSwipe(hint);
    } else {
      guidePanel->PointAt(hint);
    }
    if (guidetype == TeachEnum::放技能) {
      isNeedGuide = false;
      PlayerState().SetSaveData();
    }
  }
}

// The fire hint teaches a head shot, so the shot that it asks for must be one, wherever the swipe before it
// left the view.
void GamePanel::AimAtNearestHead() {
  const LevelManager& level = *LevelManager::instance;
  const Vec3 eye = CameraManager::instance->object().Position();
  Ref<enemies::Enemy> nearest;
  for (const Ref<enemies::Enemy>& enemy : level.LevelEnemys) {
    if (!enemy || enemy->isWillDead || !level.IsInView(enemy->headPoint->Position(), *enemy)) continue;
    const auto distance = [&eye](const auto& one) { return Distance(one->headPoint->Position(), eye); };
    if (!nearest || distance(enemy) < distance(nearest)) nearest = enemy;
  }
  if (nearest) CameraManager::instance->AimAt(nearest->headPoint->Position());
}

bool GamePanel::EndHint() {
  if (!GuidePanel::Instance) return false;
  GuidePanel::Instance->SetGuidePanelInit();
  return true;
}

void GamePanel::SetTalkPanelShow(const TalkItem& item) { talkPanel->Get<TalkMessage>()->SetTalkString(item); }

}  // namespace hud
