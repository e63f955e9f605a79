/*
 * Opens, sells and closes the discounted gun's pop-up through a chain of tweens. It grows into
 * place and unfolds its wings, and only then can the gun be bought; closing folds the wings,
 * shrinks the page and hides it. isClick and isClosing guard the two ends of that chain. The
 * offer's fields must be filled in before the panel is enabled.
 */
#include "rewards/discount/recommend_panel.h"

#include <utility>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "framework/widgets/star_row.h"
#include "rewards/awards/prize.h"
#include "rewards/shop/gold_lack_page_panel.h"

namespace rewards {

using namespace engine;
using data::PlayerState;

namespace {

constexpr float kGrowTime = 0.3f, kUnfoldTime = 0.08f, kFoldTime = 0.2f;

// Both wings turn together for the same time, so the right one's tween stands for the pair when a
// caller waits for the end. Its 180 degrees about y mirror it.
Tween TurnWings(Object& left, Object& right, float angle, float seconds) {
  Tween::LocalRotate(left, {0, 0, angle}, seconds);
  return Tween::LocalRotate(right, {0, 180, angle}, seconds);
}

Tween ScaleAndMove(Object& target, float scale, Vec3 place) {
  Tween::Scale(target, scale, kGrowTime);
  return Tween::LocalMove(target, place, kGrowTime);
}

}  // namespace

void RecommendPanel::OnEnable() {
  // The same panel is shown again for later offers, so both guards are reset each time.
  isClick = isClosing = false;
  ShowReconmend();
  BackKeyPanel::OnEnable();
}

void RecommendPanel::OnStart() { framework::BindButtons(*this, {backBtn, buyBtn}); }

void RecommendPanel::OnUpdate() { discountTime->text = discountTimeStr->text; }

void RecommendPanel::OnButtonClick(Object& go) {
  if (backBtn == go) SetBack();
  if (buyBtn == go) SetBuyGun();
}

void RecommendPanel::ShowReconmend() {
  gunImage->sprite = gunSp;
  gunNameText->text = gunName;
  for (const auto& mark : {goldImg, oldgoldImg}) mark->SetActive(isGold);
  for (const auto& mark : {diamondImg, olddiamondImg}) mark->SetActive(!isGold);
  gunPriceText->text = std::to_string(gunPrice);
  // The crossed price is simply double the real one: an offer of 300 shows 600 as its old price.
  gunOldPriceText->text = std::to_string(2 * gunPrice);
  framework::ShowStars(star, starSp, starNum);
  ScaleAndMove(*recommendBg, 1, {0, -50, 0}).OnComplete([self = Ref(this)] { self->ShowWing(); });
}

void RecommendPanel::ShowWing() {
  TurnWings(*WingLetf, *WingRight, 0, kUnfoldTime).OnComplete([self = Ref(this)] { self->isClick = true; });
}

// Also while it opens, so that no press of the back key is lost; buying waits until it is fully open.
void RecommendPanel::SetBack() {
  // A second press during the closing stops here, so the animation runs once.
  if (std::exchange(isClosing, true)) return;
  LetGoOfBackKey();
  framework::PlayUiSound(framework::UiSound::kBack);
  // Tweens of an opening still under way would otherwise go on pulling against the closing ones.
  for (const auto& moving : {recommendBg, WingLetf, WingRight}) Tween::KillAll(*moving);
  TurnWings(*WingLetf, *WingRight, kFoldedAngle, kFoldTime).OnComplete([self = Ref(this)] {
    self->ShrinkAway();
  });
}

void RecommendPanel::ShrinkAway() {
  // The page stays active for the 0.2 seconds of folding and 0.3 of shrinking, and is hidden only
  // at the end.
  ScaleAndMove(*recommendBg, 0, kClosedPlace).OnComplete([page = Ref(object())] { page->SetActive(false); });
}

void RecommendPanel::SetBuyGun() {
  if (!isClick || isClosing) return;
  SetBuy();
  // The pop-up closes whether or not the payment went through.
  SetBack();
}

void RecommendPanel::SetBuy() {
  auto& state = PlayerState();
  if (PayOrShowNotEnough(isGold ? Currency::kGold : Currency::kDiamonds, gunPrice, "ChoiceLevelPanel")) {
    // Granted before the award pop-up opens, so that the pop-up's save already holds the gun. A
    // gun bought with gold gets no award pop-up and relies on the save below.
    GrantGun(gunID);
    const int picture = state.reconmendGun[state.disCountGunIndex].gunTextureId;
    if (!isGold) data::GiveAward(data::AwardType::GetGun, 0, picture);
  }
  state.SetSaveData();
  state.SetLoadData();
}

void RecommendPanel::SetUse() {
  PlayerState()._savePlayers.selectGunIs = gunID;
  PlayerState().SetSaveData();
}

}  // namespace rewards
