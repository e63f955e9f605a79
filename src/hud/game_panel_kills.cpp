// What the in-battle screen counts and shows when an enemy dies or a crate pays out.
#include "battle/flow/enemy_head_lock.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "framework/pools/pool.h"
#include "framework/widgets/number_controller.h"
#include "hud/game_panel.h"
#include "hud/widgets/markers.h"
#include "hud/widgets/show_head_kill_img.h"
#include "rewards/tasks/task_manager.h"

namespace hud {

using namespace battle;
using namespace engine;

namespace {

constexpr int kGoldPigScore = 10;  // a kill

// Where the digits of a score board stand.
constexpr float kDigitStep = 15;
// The spread multiplies kDigitStep: these digits stand 37.5 apart, those of a plain kill 15.
constexpr float kHeadKillX = 180, kHeadKillSpread = 2.5f;
constexpr float kPlainKillX = 70, kPlainKillSpread = 1;
// Enough for the largest 32-bit int, which has ten digits.
constexpr int kMostDigits = 10;

// The copy starts over the target and is then given the target itself, so that it can keep to it.
// It is a fresh instance and not a pooled one, which is why it is destroyed after its time.
void Float(const Template& text, Object& parent, Object& target, float scale, float seconds) {
  Object& copy = text.Instantiate(&parent);
  copy.SetLocalScale(scale);
  copy.SetPosition(OnCanvas(target.Position()));
  copy.Get<EnemyHurtMess>()->SetPostion(target);
  copy.Destroy(seconds);
}

}  // namespace

// A head shot that comes with oneShowHeadKill false counts as a plain kill, so each call raises
// exactly one of the two counters. The panel's counter goes up first and the player state takes
// its new value.
void GamePanel::ShowScoreAndHead(bool isShootHead, bool oneShowHeadKill) {
  data::DataManager& state = data::PlayerState();
  if (isShootHead && oneShowHeadKill) {
    state.HeadKillNum = ++headkillnumber;
    rewards::CountTask(rewards::TaskAwrdType::HeadKillNum);
    ShowHeadkill();
  } else {
    state.nomoreKillNum = ++nomorenumber;
  }
  // Either kind of kill feeds the skill gauge by the same amount.
  AddKillEnemyFury(1);
  if (IsLevelKind(ChapterType::金猪关卡)) {
    // Worked out from both totals and not added up: 3 head kills and 4 plain ones give 70. It must
    // follow the counting above, or it would lag one kill behind.
    ScorePanel->SetTargetNumber((state.HeadKillNum + state.nomoreKillNum) * kGoldPigScore);
  }
}

void GamePanel::ShowHeadkill() {
  HeadKillEffect->SetActive(true);
  auto& banner = *HeadKillEffect->Get<ShowHeadKillImg>();
  banner.ShowHeadKillMgDoThisng();
  // A single kill shows the banner without a number; the count appears from 2 on.
  if (killnum > 1) banner.SetShowKillNum(killnum, headKillSprite);
}

// The place comes from the object followed; the point is not used.
void GamePanel::SetCreatHurtMess(Vec3 /*point*/, Object& follow) {
  Float(hurtMess, *hurtMessPar, follow, 0.8f, 1);
}

void GamePanel::SetCreatGetDoldNum(Vec3 /*tfPos*/, Object& tf) {
  Float(getGoldNum, *getGoldNumPar, tf, 1, 1.5f);
}

void GamePanel::SetShootWoodenCreatThing(SceneItemType type) {
  if (type == SceneItemType::Hp) objCreat = HPInvrease;
  if (type == SceneItemType::PigHead) objCreat = golePig;
  if (type == SceneItemType::Dog) objCreat = dog;
  Object& icon = objCreat.Instantiate(woodenCreatPre.Get());
  icon.SetLocalPose(woodenCreatPre->LocalPosition(), kNoRotation, Vec3(2));
  icon.Destroy(2);
}

// The first digit stands at posX and each next one kDigitStep * dou further: from 180 with a
// spread of 2.5, that is 180, 217.5, 255. SpawnDigit puts a digit at the holder's origin, so the
// place is set after it.
void GamePanel::ShowScoreNumber(int num, Object& tran, const framework::DigitSprites& sprites, float posX,
                                float dou) {
  for (const int digit : framework::DigitsOf(num, 1, kMostDigits)) {
    Object& place = SpawnDigit(numberObj, tran, sprites[digit]);
    place.SetLocalPosition({posX, 0, 0});
    // The size depends on the picture, which a reused digit has just changed.
    place.Get<Image>()->SetNativeSize();
    posX += kDigitStep * dou;
  }
}

Object& GamePanel::CreatThing(const Template& obj, Vec3 vet, Vec3 vet2, bool flag, int num) {
  Object& board = GameManager::instance->UIPool->SetSpawn(obj, vet, kNoRotation, nullptr);
  // Sets the pose again as a local one, with vet2 as the scale, because a board from the pool may
  // carry the pose of its last use.
  board.SetLocalPose(vet, kNoRotation, vet2);
  if (flag && obj == headKill) ShowScoreNumber(num, board, headKillNums, kHeadKillX, kHeadKillSpread);
  if (flag && obj == nomoreKill) ShowScoreNumber(num, board, scoreNums, kPlainKillX, kPlainKillSpread);
  return board;
}

void GamePanel::CreatNomoreKill(int score) { CreatThing(nomoreKill, nomoreKillStartVet, kOne, true, score); }

void GamePanel::CreatHeadKill(int score) {
  for (const Part& digit : headKillObj->Children()) digit->SetActive(false);
  // Must be read before the board is switched on, since afterwards it would be true every time. It
  // tells whether this kill came while the board was still up from an earlier one.
  resetTime = headKillObj->IsActive();
  headKillObj->SetActive(true);  // first, or the pool would take the new digits for idle ones
  ShowScoreNumber(score, *headKillObj, headKillNums, kHeadKillX, kHeadKillSpread);
}

}  // namespace hud
