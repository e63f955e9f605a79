// Closes a won level: pays its rewards, unlocks the next, and shows the score and what was won.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "hud/results/result_panel.h"

namespace hud {

class WinPanel : public ResultPanel {
 public:
  WinPanel() : ResultPanel(framework::EnumUIType::WinPanel) {}

  Part continueBtn;  // on to the next sniper level
  Part watchVideo;
  Part goldText, diamondText, ExpText, clipText;  // the reward rows
  Label goldAward, diamondAward, ExpAward, clipAward;
  engine::Ref<engine::Image> clipImg;  // the gun whose chip was won
  Label textMess;                      // thanks for the video, on a hidden ribbon
  Part topTitle, BGMess;
  int awardNumber = 0;  // a video pays twice this in gold

  void SetAward();
  static void SetClipAward();
  void SetShowWinPanel(bool isShowGold, bool isShowDiamond, bool isShowExp, bool isShowClip);
  static void SetADPos();

  void OnButtonClick(engine::Object& go);
  void SetWatchVideo();
  void SuccedCallBack();
  static void SetContinueBtn();

  static engine::Routine WaitShowStar(Part obj, engine::Vec3 pos1, engine::Vec3 scale, float mtime);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OpenNextPanel() override;

  void PaySniperLevel();
  void PayGoldPigLevel();
  void PayCampaignLevel();
  void PayGold(int amount);
  engine::Routine Reveal(std::array<bool, 4> isRowShown);

  int goldPaid = 0;  // by this win, its videos included: what the gold tile shows
};

}  // namespace hud
