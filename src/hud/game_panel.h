// The in-battle screen. It turns presses into fire, reload, zoom, skill and pause commands, shows health,
// magazine, cross-hair and kills, and carries the pause panel, the wave break, hints, dialogue and story.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "data/player_records.h"
#include "data/teach_step.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/digit_row.h"

namespace framework {
class NumberController;
}

namespace hud {

class GuidePanel;
class TalkItem;

// Where the finger points for one hint, and what the hint says.
struct Guidefiger {
  data::TeachEnum guideType = data::TeachEnum::滑动;
  engine::Ref<engine::Object> figerParentTf;  // the control's group
  engine::Ref<engine::Object> figerTopTf;     // the finger is drawn just over this sibling
  engine::Vec3 FigerPos{0};
  std::string talk;
};

class GamePanel : public battle::BattleScreen {
 public:
  using Part = engine::Ref<engine::Object>;
  using Picture = engine::Ref<engine::Image>;
  using Label = engine::Ref<engine::Text>;

  static constexpr const char* kAimSpeedKey = "crossStarMoveSpeed";
  static constexpr float kDefaultAimSpeed = 0.5f;
  static inline const engine::Vec2 kRoleBarSize{300, 7}, kBossBarSize{590, 12};  // when full

  // The look of one kind of cross-hair.
  struct GunCrossType {
    std::array<engine::Sprite, 3> aimPointImg;  // from at rest to wide open
    float scale = 1;
  };

  static inline engine::Ref<GamePanel> instance;

  // ---- Controls and the level's widgets
  Part FightBtn, ChangeBullit, miaozun, quickTurn, changeGunBtn, crossStart;
  Part PauseBtn, gamePauseImg, notGamePauseImg, pausePanel;
  Part CutTimeShow, Bochi, endlessLevel, awardLevelGoldShow, gunClipObj, snipeLevelTipe;
  Label bochiNum, tipText, curKillNum;
  Part demoPanel, knowBtn;
  Picture demoGunImg;
  engine::Sprite demoGun1, demoGun2;

  bool isNeedGuide = false;  // hints may still come in this battle
  bool isCanClickFight = false, isCanClickReSetBullte = false, isCanClickSkill = false;
  int bociNum = 0;  // the endless level's wave

  void SetAttack();
  void OnClickButtonUp();
  void RefreshBullet();
  void OnClickChangeViewS(int num);
  void OnClickChangeView();
  void QuickCameraRotate(bool isleft);
  void SetGamePause();
  void SetGameNotPause();
  void OnButtonClick(engine::Object& go);
  void ChangeGun();
  void ShowDemoGun(const engine::Sprite& picture);
  void SetDemoGunKnow();
  void ShowRoleInit();  // at the start and after a revive
  void ShowUIs(bool isshow);
  void ShowChangeGunBtn(bool isShow) override;
  void SetBatch();
  void SetEndlessLevel(int count) override;

  // ---- Bars, cross-hair, magazine and indicators
  Part RoleBloodTran, roleHurt, BossHeadImg;
  Picture RoleBloodRed, RoleBloodGrey, bossBlood, bossBloodGrey;
  float cutSpeed = 0;   // units a second by which a grey bar catches up
  float shakeTime = 0;  // seconds
  Part bossBg, bossnameJ, bossNameK, bossJmess, bossKmess;
  std::array<Picture, 3> aimPoint;
  std::vector<GunCrossType> gunCrossTypes;  // by `CrossType`
  float aimPointTime = 0;                   // seconds that a step shows
  Part crossPoint, juJiImage, fireEffect, flashEffect, iceEffect;
  engine::Ref<engine::CanvasGroup> magazine;
  Part bulletNumTran, wujing;
  framework::DigitSprites bulletSprite;
  engine::Template bullteNum, hstageBlood;
  Picture leftEnemyTip, rightEnemyTip;
  engine::Color enemyTipColor = engine::kWhite;

  bool roleIsHurt = false;  // until it has ended a streak

  void ShowRoleBlood(float bloodCount, float curRoleBloodCount) override;
  void SetBossBlood(float Hp, float curHp) override;
  void ShowRoleHurt(bool ishurt) override;
  void IsShowBoss(bool flag) override;
  void ShowAimPoint(int index) override;
  void ShwoCrossType() override;
  void SetBulletNum(int num) override;
  void SetCrossPointActive(bool isShow) override;
  void SetUIEffectShow() override { SetUIEffectShow(*fireEffect); }
  void SetUIEffectShow(engine::Object& effect) { effect.SetActive(true); }
  void ShowJuJi(bool isShow) override { juJiImage->SetActive(isShow); }
  void CheckEnemyleftOrRight(bool isLeft, bool isRight, float leftDis, float rightDis) override;
  void CreathHstageBlood(engine::Object& hostage) override;
  static engine::Routine WaitForDestroyBlood(Part obj);

  // ---- Skills
  Part skill, skillBtn;
  Picture skillImg;
  std::array<engine::Sprite, 5> skillSprit;  // shotgun, pistol, machine gun, rifle, electric gun

  void OnClickSetSkill();
  void ChangeSkillImage() override;
  void SetLockHeadSkill();
  void SetfireBallSkill() override;
  void SetIceSkill() override;
  void EmptySkillGauge() override;
  void AddKillEnemyFury(float kills) override;

  // ---- Kills and rewards
  engine::Ref<framework::NumberController> ScorePanel;  // gold-pig levels
  Part HeadKillEffect;                                  // the streak banner
  framework::DigitSprites headKillSprite, scoreNums, headKillNums;
  engine::Template hurtMess, getGoldNum;
  Part hurtMessPar, getGoldNumPar;
  engine::Template golePig, HPInvrease, dog, objCreat;
  Part woodenCreatPre;
  engine::Template headKill, nomoreKill, numberObj;
  engine::Vec3 nomoreKillStartVet{0};
  Part headKillObj;

  int killnum = 0;         // head kills in the running streak
  bool resetTime = false;  // `headKillObj` is to stay longer

  void ShowScoreAndHead(bool isShootHead, bool oneShowHeadKill) override;
  void ShowHeadkill() override;
  void SetCreatHurtMess(engine::Vec3 point, engine::Object& follow) override;
  void SetCreatGetDoldNum(engine::Vec3 tfPos, engine::Object& tf);
  void SetShootWoodenCreatThing(battle::SceneItemType type) override;
  engine::Object& CreatThing(const engine::Template& obj, engine::Vec3 vet, engine::Vec3 vet2, bool flag,
                             int num);
  void ShowScoreNumber(int num, engine::Object& tran, const framework::DigitSprites& sprites, float posX,
                       float dou);
  void CreatHeadKill(int score);
  void CreatNomoreKill(int score);

  // ---- Hints, dialogue and story
  engine::Ref<GuidePanel> guidePanel;
  std::vector<Guidefiger> guideFigers;
  Part talkPanel, StoryPage;

  void ShowGuide(data::TeachEnum guidetype);
  void SetTalkPanelShow(const TalkItem& item);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void SetLevelSpecialSeting();
  bool SetUpSniperLevel();  // true when he owns a rifle
  void SetShowSnipeLevelTask();
  void LendGun(int gunId);
  void LendDemoGun(int gunId, const engine::Sprite& picture);
  void GiveBackOwnGun() const;
  void SpcialGunPlay();
  void UpdateSniperLevel();

  void CheckKeys();
  void OnBackKey();
  void CheckAttack();
  void ShowPaused(bool isPaused);
  static bool EndHint();  // false before the battle's first hint
  static void AimAtNearestHead();

  void CatchUpGreyBars();
  void ShowOnlyAimPoint(int step);
  engine::Routine CloseAimPoint();
  engine::Routine StepAimPoint(int from, int to);
  static engine::Object& SpawnDigit(const engine::Template& digit, engine::Object& holder,
                                    const engine::Sprite& picture);
  engine::Routine IntroduceBoss();

  void UseSkill(data::GameGunType kind);
  engine::Routine PistolSkill();

  bool isChack = true;         // no gun has been held yet
  int specialGunId = 0;        // the player's own first slot
  int gunLan = 2;              // 2 while the first slot's gun is held, 1 for the second's
  bool isEnterAttack = false;  // the fire button is held
  double time = 0;             // real time of the last fire request
  bool wasSpaceHeld = false;
  bool bloodCut = false, bossbloodCut = false;  // a grey bar is catching up
  int headkillnumber = 0, nomorenumber = 0;
};

// In this step, wherever on the screen.
bool IsFirstFingerLifted();

}  // namespace hud
