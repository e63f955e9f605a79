// The three chests after a won level: a free wooden one, a copper one for a video, and a gold one whose
// diamonds grow with every first clear.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"
#include "rewards/awards/prize.h"

namespace rewards {

class BoxPanel : public framework::BackKeyPanel {
 public:
  struct Chest {
    engine::Ref<engine::Image> button, box;
    engine::Sprite closedImg, openedImg;
    engine::Ref<engine::Image> award;  // the preview; it shares a group with its label
    engine::Ref<engine::Text> awardNum;
    Prize prize;
    bool canOpen = false;
  };

  Chest woodBox, cuprumBox, goldBox3;
  engine::Ref<engine::Object> Btns, backBtn;
  engine::Sprite canClickBtnImg, cantClickBtnImg;
  engine::Sprite gold, diamond, exp;

  // The number of the first threshold above a draw from 0 to 99; the last answer when there is none.
  int GetProbabilitynum(int pro1, int pro2, int pro3, int pro4, int pro5);

  void ShowInit();
  void SetWoodBox();
  void SetCuprumBox();
  void SetGoleBox();
  void SuccedCallBack();
  static void SetADPos();
  void SetBack() override;
  void OnButtonClick(engine::Object& go);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void Preview(Chest& chest, Prize prize) const;
  engine::Routine Intro();
  engine::Routine CountUpDiamonds();
  void Open(Chest& chest);
  engine::Routine PayShortly();

  int index = 0;
  int addDiamond = 0;
  int getDiaNum = 0;  // the gold chest's amount before this visit
  bool isCanClick = false;
};

}  // namespace rewards
