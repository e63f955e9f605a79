// Boards and counters that a template of the in-battle screen may use to show scores and combos.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace hud {

// The head-kill score board: it slides in and hides a second after the last score.
class HeadKillEvent : public engine::Component {
 public:
  static inline const engine::Vec3 kHome{-705, 150, 0};

  engine::Vec3 vet1{0};  // where it slides to
  float mtime = 0;
  float PosX = 0;  // the distance of its shake
  bool isShack = false;
  float disappearTime = 1;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
};

// A kill combo, which slides away when no kill has come for `lastTime` seconds.
class LastKillPanel : public engine::Component {
 public:
  float moveTime = 0.5f, leftMoveValue = 250;
  float endScaleValue = 3, doScaleTime = 0.5f, endFadeValue = 0.5f;
  float lastTime = 10;
  std::array<engine::Ref<engine::Image>, 3> skillNumImgs;  // hundreds, tens, ones

  void SetShowSkillNum();

 private:
  void OnCreate() override { originPos = object().LocalPosition(); }
  void OnEnable() override;
  void OnUpdate() override;

  engine::Vec3 originPos{0};
  int skillNum = 0;
  float lastTimer = 0;
  bool resetKillPanel = false;  // it is sliding away
};

class GetScorePanel : public engine::Component {
 public:
  static inline engine::Ref<GetScorePanel> instance;

  engine::Template getScorePanelPer;

  void CreatKillScore();

 private:
  void OnCreate() override { instance = this; }
};

// A row of eight drops, of which every release of the pointer bursts one.
class BloodManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> bloodList, boomBloodList;
  int bloodCount = 0;

 private:
  void OnStart() override { bloodCount = 8; }
  void OnUpdate() override;
};

class CrossMove : public engine::Component {
  void OnEnable() override { object().SetLocalScale(1); }
};

class BanelDGShow : public engine::Component {};

class ScoreEvent : public engine::Component {
 public:
  engine::Ref<engine::Object> scoreFa;
};

}  // namespace hud
