// The title screen. Once a day its start button first tells the three pages of the intro story. The back
// key asks to leave the game while the title is in front.
#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"

namespace menus {

class PanelMain : public framework::BackKeyPanel {
 public:
  static constexpr int kStoryPages = 3;

  engine::Ref<engine::Object> startBtn, BackBtn, sevensDayBtn;
  engine::Ref<engine::CanvasGroup> mainPanelCanvas;  // the title's own content
  float speed = 1;                                   // of its fade before the story, in alpha a second

  // All of these start hidden, and the pictures transparent.
  engine::Ref<engine::Image> story1, story2, story3;
  engine::Ref<engine::Text> storyText;
  engine::Ref<engine::Object> breakBtn, nextBtn;
  engine::Ref<engine::Object> storyBand;  // what the text is read against
  std::array<std::string, kStoryPages> storytexts;
  float storytime = 1;  // seconds of each page's fade in, and of its fade out

  void OnButtonClick(engine::Object& go);
  void SetSevenDaySign();
  void SetStart();
  void SetQuitGame();
  void SetBack() override;

  void ClickShowStory();
  void ShowStory();
  void ShowStory2() { ShowPage(2); }
  void ShowStory3() { ShowPage(3); }
  void SetNext();
  void ShowStoryText(const std::string& text);
  engine::Routine WaitForTime(const std::string& text) const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void PressStart();
  void FadeTitle();
  void ShowPage(int page);
  void FadePageOut(int page);
  engine::Image& PictureOf(int page) const;

  bool isShowStory = false;  // the title is fading out
  int count = 1;             // the story's page; one more than the last when it is over
  std::string lastShowStorytime;
};

}  // namespace menus
