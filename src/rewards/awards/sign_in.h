// The seven-day sign-in: one reward for each visit more than a day after the last claim.
#pragma once

#include <vector>

#include "framework/panels/back_key.h"
#include "rewards/awards/prize.h"

namespace rewards {

struct SignInDay {
  Prize prize;
  float stripShift;  // along x, when the day is claimed
};

inline constexpr SignInDay kSignInDays[] = {
    {Prize::Gold(500), 0},         {Prize::Diamonds(10), -100}, {Prize::Gold(200), -900},
    {Prize::Diamonds(50), -1300},  {Prize::Gun(1, 14), -500},   {Prize::Gold(300), -1700},
    {Prize::Diamonds(100), -2100},
};

// Claims the day's reward when it is enabled. It sits below the page, so that the pop-up's back action
// is the newer one.
class SignInEvent : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> shadows, lights;  // by day: claimed, and still to come
  engine::Ref<engine::Object> SinginAwards;                  // the strip of day cells

  void SignIn(int SignDate);

 private:
  void OnEnable() override;
  void GreyOut(int day);
  void SlideStrip(float shift);
};

class SevensDaySignInPagePanel : public framework::BackKeyPanel {
 public:
  engine::Ref<engine::Object> backBtn;
  std::vector<engine::Ref<engine::Object>> getGiftBtns;  // they do nothing: opening the page claims

  void SetBack() override;
  void OnButtonClick(engine::Object& go);

 private:
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace rewards
