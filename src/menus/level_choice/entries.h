// The tickets on each page of the level choice: the page's numbered levels, and the award, endless and
// sniper levels. At most one of them is selected.
#pragma once

#include <string>
#include <vector>

#include "menus/level_choice/level_records.h"

namespace menus {

class PageInfo : public engine::Component {
 public:
  int starId = 0;  // its first level
  bool isUnclock = false;
  bool isTrue = false;  // selected
  engine::Ref<engine::Object> nomoreLevelBtn, lockImage, trueImage;
  std::vector<engine::Ref<LevelMove>> levelBtns;

  void OnButtonClick(engine::Object& go);
  void SetShowPage() const { lockImage->SetActive(!isUnclock); }
  void SetTrueImg() const { trueImage->SetActive(isTrue); }
  void SetClickPageBtn();

 private:
  void OnStart() override;
  void OnUpdate() override { SetTrueImg(); }
};

// What the entries of all three modes do alike.
class ModeEntry : public engine::Component {
 public:
  bool isTrue = false;  // selected

 protected:
  void Select(int level);
  static void ShowUnlockTip(const std::string& text);

  // Drops the new-mode banner with that picture, and takes it away three seconds later.
  void Announce(engine::Ref<engine::Object> picture);
  virtual void OnAnnounced() {}

 private:
  engine::Routine HideBanner();
};

// An award or endless entry: each page has its own, which a win of its own opens.
class PageModeEntry : public ModeEntry {
 public:
  bool isUnlock = false;
  int limitLevelNewImg = 0;  // the level whose win opens it
  engine::Ref<engine::Object> lockImg, trueImg, newImg;

  void OnButtonClick(engine::Object& go);
  void ClickBtnEvent();
  void SetTrueImage() const { trueImg->SetActive(isTrue); }

 protected:
  void SetInit(bool& isModeNew, engine::Ref<engine::Object> bannerPicture);
  virtual void Choose() = 0;

 private:
  void OnUpdate() override { SetTrueImage(); }
};

class ChoiceAwardLevel : public PageModeEntry {
 public:
  engine::Ref<engine::Object> awardBtn;
  int pageId = 1;  // decides the gold for each kill
  int levelId = 0;

 private:
  void OnStart() override;
  void Choose() override;
  void OnAnnounced() override;
};

class ChoiceEndLessLevel : public PageModeEntry {
 public:
  engine::Ref<engine::Object> endlessBtn;
  int LevelId = 0;

 private:
  void OnStart() override;
  void Choose() override;
};

// Leads to the next level of the sniper series, which starts over an hour after its last win.
class SnipeLevelManager : public ModeEntry {
 public:
  static constexpr int kUnlockLevel = 6;

  bool isUnclock = false;
  engine::Ref<engine::Object> snipeBtn, lockImage, trueImage, newTipImg;
  std::vector<engine::Ref<SnipeItem>> mSnipeItem;

  void OnButtonClick(engine::Object& go);
  void SetShowPage();
  void SetTrueImg() const { trueImage->SetActive(isTrue); }
  void SetClickPageBtn();
  void ShowBeChoice();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace menus
