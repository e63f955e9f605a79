// The level choice: five pages of levels on a sliding strip, and round them the hub of shortcuts, timers and
// offers that the player sees between battles. It also leads most of the menus' tutorial.
#pragma once

#include <vector>

#include "data/player_records.h"
#include "data/teach_step.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"
#include "menus/level_choice/entries.h"
#include "rewards/discount/recommend_panel.h"

namespace menus {

class ChoiceLevelPanel : public framework::BackKeyPanel {
 public:
  using Part = engine::Ref<engine::Object>;
  using Label = engine::Ref<engine::Text>;

  static constexpr int kPageCount = 5;
  static constexpr int kLevelsAPage = 10;  // and one more on the last
  static constexpr float kPageWidth = 683;
  static constexpr int kAwmId = 12, kM12Id = 13;  // the guns of the sniper page's offers

  static inline engine::Ref<ChoiceLevelPanel> instance;

  // ---- The pages and the selection (choice_level_pages.cpp)

  Part pages;  // the strip
  std::vector<Part> dragIndexImg;
  std::vector<engine::Ref<PageInfo>> PageBtns;
  std::vector<engine::Ref<ChoiceAwardLevel>> awardBtns;
  std::vector<engine::Ref<ChoiceEndLessLevel>> endlessBtns;
  std::vector<engine::Ref<SnipeLevelManager>> snipeBtns;
  Part leftBtn, rightBtn;  // the next level, and the previous one
  Part levelTitle, awardTitle, endlessTitle, snipeTitle;
  Label curLevel, levelMessageText, levelDifficuteText;
  Part unlockTip;  // hides itself
  Label unlockLevel;
  Part newLevelModelTipPanel, newLevelModelTip;
  Part AwardLevelModelTip, EndlessLevelModelTip, snipeLevelModelTip;
  Part praisepage;

  int curLevelID = 0;    // what play starts
  int pageID = 1;        // the page that shows, from 1
  bool isClick = false;  // a mode's entry is selected in place of a numbered level

  void SetUnlockPage();
  void SetPraise() const;
  void SelectLevel(int level);  // a numbered one; or the highest that is unlocked, if that is lower
  void PressLevel(const LevelMove& level);
  void SetBaseInfo();
  void SetPanelInit() const;
  void SetLeftBtn();
  void SetRightBtn();
  void ClearSelectedMarks() const;
  void SetNomoreLevelTitle() const { ShowTitle(levelTitle); }
  void SetAwardTitle() const { ShowTitle(awardTitle); }
  void SetEndlessTitle() const { ShowTitle(endlessTitle); }
  void SetSnipeLevelTitle() const { ShowTitle(snipeTitle); }

  void SetDragInit();
  void SetStartDrag(engine::Vec2 pointer);
  void SetEndDrag(engine::Vec2 pointer);
  void SetLeftDrag() { Slide(+1); }
  void SetRightDrag() { Slide(-1); }
  static void PointDownEvent(engine::Object& go);

  // ---- Playing, leaving and the tutorial (choice_level_panel.cpp)

  Part backBtn, playgameBtn;
  Part awardTip, IKnow, videoPass;                                            // the award level's prompt
  Label timeCutText, timeCutText1, timeCutText2, timeCutText3, timeCutText4;  // its cool-down, on each page
  data::TeachStep step1, step3, step5, step6;  // play, the gun store, the first award entry, `IKnow`

  void OnButtonClick(engine::Object& go);
  void SetPlayGame();
  void GotoAwardLevel();
  void VideoPassAward();
  void SuccedCallBack();
  void SetBack() override;
  static void TakeBackHint();  // before the back key ends a hint of the screen's tutorial

  // ---- Shortcuts and gifts (choice_level_hub.cpp)

  Part sevensDayBtn, turntableBtn, taskBtn, gunsBtn, faceBookBtn;
  Part gunsRedPoint, taskRedPoint, awardRedPoint, onlineRedPoint;
  Part upgradeBtn, upgradeBtn2;  // the gun slots
  Label gunNameText, gunNameText2, usingText;
  Part WenHao;  // the question mark of an empty slot
  Part onLineReward;
  Label onLineTimeText;
  Part videoPage;
  bool isEveryShow = false;  // the video gift page shows every time, not by chance

  void SetSevenDaySign();
  void SetTurntable();
  void SetTask();
  void ChoiceGun();
  void SetSecondGunInfo();
  void ShowSecondGun() const;
  void SetGunsIsCanShowRedPoint() const;
  void SetWatchVideoGetAward();
  void OnlineRewardEvent();
  void SetFaceBookShare();
  void SetShowVideoAwardPage();
  bool IsInFront() const;
  engine::Routine WaitForTimeShowVideo(float time);
  static bool SetProbability(int pro);  // in a hundred

  // ---- The discounted gun and the sniper page (choice_level_offers.cpp)

  Part recommendBtn, discountImg, shadowImg;
  engine::Ref<rewards::RecommendPanel> recommendPage;
  engine::Ref<engine::Image> recommendGunImg;
  Label recommendGunName, discountTimeStr;
  bool isRestDiscountGun = false;  // another gun must be drawn

  Part SnipePanel, snipePlayBtn, snipeGunAWM, snipeGunM12;
  Label snipeLevelIDText;
  Part snipeBuyPanel, yesBuyBtn, noBuyBtn, snipeGunAWMObj, snipeGunM12Obj;

  void ShowRecommend();
  void SetDisCountInit(int gunIndex) const;
  void ChangeReconmend() const;
  static bool FindDiscountGun(int index);  // owned, or on offer already
  void SetRecommend();

  void RecommendSnipeGun() const;
  void SetBuySnipeRecoumend(int id) const;  // 1 the AWM, 2 the M12
  void SetExitSnipePanel() const;
  void SetSnipePageInit() const;

 private:
  struct Control {
    Part ChoiceLevelPanel::*button;
    void (*action)(ChoiceLevelPanel&);
  };
  static const std::vector<Control>& Controls();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void ShowTitle(const Part& title) const;
  void ShowPage(int page);
  void ShowDots() const;
  void Slide(int pagesOn);

  void EnterLevel();
  bool ShowAwardCoolDown() const;  // true when it is over
  void AdvanceTutorial();

  static void GiveAward(data::AwardType type, int amount, int picture);
  void NameGunSlots() const;
  void StartHub();
  void UpdateHub();

  void UpdateDiscount();
  void ShowNoDiscount() const;
  void OfferDiscount(int index) const;
  void OfferSnipeGun(int id);

  engine::Ref<LevelMove> selected;  // the numbered level that was selected last
  bool isStartDrag = true;          // false while the strip slides
  engine::Vec2 startDragPos{0};
  int snipeGunI = 0;
};

}  // namespace menus
