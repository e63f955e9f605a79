// The in-battle screen's life: setting up for the level, the step, and closing.
#include "hud/game_panel.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/config_records.h"
#include "data/data_manager.h"
#include "engine/core/store.h"
#include "engine/render/camera.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/time_scale.h"
#include "hud/cut_time_show.h"
#include "hud/held_gun.h"
#include "hud/skill_slider.h"
#include "hud/story/story_page.h"

namespace hud {

using namespace battle;
using namespace engine;
using data::PlayerState;

namespace {

constexpr int kLentRifle = 14, kRotaryGun = 15, kArcGun = 16, kGrenadeLauncher = 17;

// Holds only in the one chapter that the player's state names for this gun, and only while its
// flag is set.
bool LendsArcGun() {
  return PlayerState().isShowGunRecomd1 && PlayerState().curSelectChapterI == PlayerState().demoGunRecomd1;
}

bool LendsGrenadeLauncher() {
  return PlayerState().isShowGunRecomd2 && PlayerState().curSelectChapterI == PlayerState().demoGunRecomd2;
}

}  // namespace

void GamePanel::OnCreate() {
  current = this;
  instance = this;
  data::DataManager& state = PlayerState();
  isNeedGuide = state.isNeedGuide;
  // Read before SetLevelSpecialSeting, which may put a lent gun into this slot; GiveBackOwnGun
  // writes this value back.
  specialGunId = state._savePlayers.selectGunIs;
  state.HeadKillNum = state.nomoreKillNum = 0;
  bociNum = state.boci;
  state.isClick = true;
  skill->SetActive(false);
  SetLevelSpecialSeting();
}

void GamePanel::SetLevelSpecialSeting() {
  const int level = PlayerState().curSelectChapterI;
  // While hints are on, level 0 locks fire and reload, and levels 0 and 1 lock the skill. Without
  // hints, all three are open from the start.
  isCanClickFight = isCanClickReSetBullte = level > 0 || !isNeedGuide;
  isCanClickSkill = level > 1 || !isNeedGuide;
  if (level == 0) ShowUIs(false);
  if (std::ranges::count(hud::StoryPage::kLevels, level)) StoryPage->SetActive(true);

  switch (LevelManager::instance->curChapterType) {
    case ChapterType::狙击关卡:
      // With a rifle of his own the setup ends here, because a demo gun lent below would take its
      // place in the slot.
      if (SetUpSniperLevel()) return;
      break;
    case ChapterType::无尽关卡:
      Bochi->SetActive(true);
      SetBatch();
      break;
    case ChapterType::金猪关卡:
      CutTimeShow->SetActive(true);
      awardLevelGoldShow->SetActive(true);
      break;
    case ChapterType::Boss关卡:
      // A boss level shows the boss bar and then shares the default case, which hides the gun clip
      // and the countdown.
      IsShowBoss(true);
      [[fallthrough]];
    default:
      gunClipObj->SetActive(false);
      CutTimeShow->SetActive(false);
  }

  if (LendsArcGun()) LendDemoGun(kArcGun, demoGun1);
  if (LendsGrenadeLauncher()) LendDemoGun(kGrenadeLauncher, demoGun2);
}

bool GamePanel::SetUpSniperLevel() {
  data::DataManager& state = PlayerState();
  if (const Ref<CameraManager> rig = CameraManager::instance; rig && state.isGarbagePhone) {
    rig->mainCameraTf->farPlane = rig->farClipPlaneValue;
  }
  state.isShowNewSnipeLevelImg = false;
  SetShowSnipeLevelTask();

  const auto& guns = state._savePlayers.haveGuns;
  // The first owned rifle in the list is used, even if another gun was selected. Without one, the
  // rifle kLentRifle is lent and the gun clip is shown.
  const auto rifle = std::ranges::find_if(
      guns, [](const auto& gun) { return gun.isHave && gun.mGunType == data::GameGunType::步枪; });
  const bool ownsRifle = rifle != guns.end();
  LendGun(ownsRifle ? rifle->gunId : kLentRifle);
  gunClipObj->SetActive(!ownsRifle);
  return ownsRifle;
}

void GamePanel::SetShowSnipeLevelTask() {
  const LevelInfor& level = LevelManager::instance->Selected();
  auto& countdown = *CutTimeShow->Get<hud::CutTimeShow>();
  // The countdown's fields are set before its object is activated, because enabling it starts the
  // count from cutTime.
  countdown.isWin = false;
  countdown.cutTime = level.cutTime;
  CutTimeShow->SetActive(true);
  snipeLevelTipe->SetActive(true);
  tipText->text = level.levelGoals.at(0).enemyGoal.at(0).task;
}

void GamePanel::LendGun(int gunId) {
  // Stores the remembered id, not what the slot holds now, so a second loan does not lose the
  // player's own gun.
  PlayerState().ownGunWhileLent = specialGunId;
  PlayerState()._savePlayers.selectGunIs = gunId;
}

void GamePanel::LendDemoGun(int gunId, const Sprite& picture) {
  ShowDemoGun(picture);
  LendGun(gunId);
  ShowChangeGunBtn(false);
}

// May run repeatedly, as it does on game over and again on destruction, since it writes back the
// remembered id and clears the loan mark.
void GamePanel::GiveBackOwnGun() const {
  PlayerState()._savePlayers.selectGunIs = specialGunId;
  PlayerState().ownGunWhileLent.reset();
}

// Adds one pause, which SetDemoGunKnow takes away again. Pauses are counted, so the two calls have
// to stay paired.
void GamePanel::ShowDemoGun(const Sprite& picture) {
  framework::TimeScale::SetPause(true);
  demoGunImg->sprite = picture;
  demoPanel->SetActive(true);
}

void GamePanel::SetDemoGunKnow() {
  framework::TimeScale::SetPause(false);
  demoPanel->SetActive(false);
}

void GamePanel::ShowUIs(bool isshow) {
  for (const Part& part : {RoleBloodTran, FightBtn, PauseBtn, ChangeBullit, crossStart, miaozun, quickTurn}) {
    part->SetActive(isshow);
  }
  magazine->alpha = isshow ? 1 : 0;
  const data::DataManager& state = PlayerState();
  // The change button does not follow isshow. It needs a level other than 0, a gun in the second
  // slot (an id of 0 or more) and a level that is not a sniper one.
  ShowChangeGunBtn(state.curSelectChapterI != 0 && state._savePlayers.selectGunIs2 >= 0 &&
                   !IsLevelKind(ChapterType::狙击关卡));
}

void GamePanel::SpcialGunPlay() {
  if (LendsArcGun() || LendsGrenadeLauncher()) changeGunBtn->SetActive(false);
}

void GamePanel::ShowChangeGunBtn(bool isShow) {
  changeGunBtn->SetActive(isShow);
  // Comes last so that it can overrule isShow: in a chapter that lends a demo gun, the button
  // stays hidden.
  SpcialGunPlay();
}

void GamePanel::SetBatch() { bochiNum->text = std::to_string(bociNum); }

void GamePanel::SetEndlessLevel(int /*count*/) {
  if (IsLevelKind(ChapterType::无尽关卡)) endlessLevel->SetActive(true);
}

void GamePanel::OnStart() {
  ShowRoleInit();
  crossStarMoveSpeed =
      Store::GetFloat(kAimSpeedKey, kDefaultAimSpeed) * GameManager::instance->mouseMoveSpeed;
  framework::BindButtons(*this, {skillBtn, changeGunBtn, knowBtn});
}

void GamePanel::ShowRoleInit() {
  instance = this;
  const auto life = static_cast<float>(HeroRow().life);
  ShowRoleBlood(life, life);
  // Reads the slot as it stands now, so on a level with a loan this is the lent gun.
  gunI = PlayerState()._savePlayers.selectGunIs;
  if (SkillSlider::instance) SkillSlider::instance->SetInit(1);
}

void GamePanel::OnUpdate() {
  // The next menu opens before this screen is gone, and must find the player's own gun.
  if (!isChack && LevelManager::instance->isGameOver) GiveBackOwnGun();
  if (!CameraManager::instance) return;  // the screen outlives the level's scene

  CheckKeys();
  CheckAttack();
  CatchUpGreyBars();
  // Runs once, at the first step in which a gun is held, and brings up the controls that level 0
  // hid at setup. Clearing isChack also lets the check above give the player's gun back after the
  // battle.
  if (isChack && HeldGun()) {
    isChack = false;
    ChangeSkillImage();
    ShowUIs(true);
  }
  // Repeated in each step, and placed after the block above, whose ShowUIs may just have turned
  // the change button on.
  if (GunController().oldGunI == kRotaryGun) {
    skill->SetActive(false);
    ShowChangeGunBtn(false);
  }
  if (IsLevelKind(ChapterType::狙击关卡)) UpdateSniperLevel();
}

void GamePanel::UpdateSniperLevel() {
  const LevelManager& level = *LevelManager::instance;
  curKillNum->text = fmt::format("{}/{}", level.killNum, level.curKillNum);
  // Neither test matches a failed level, so a loss leaves the countdown as it was.
  if (IsGameState(GameState::GameRun)) CutTimeShow->SetActive(true);
  if (IsGameState(GameState::Win)) CutTimeShow->SetActive(false);
}

void GamePanel::OnDestroy() {
  if (!data::DataManager::Instance) return;  // the program is ending
  // Takes away one pause if there is one; at a count of zero it changes nothing.
  framework::TimeScale::SetPause(false);
  // Has to come before the save, so that the slot holds the player's own gun and not the lent one
  // when the data is written.
  GiveBackOwnGun();
  PlayerState().SetSaveData();  // with the task counts
}

}  // namespace hud
