// An enemy's removal from play: the slow motion, the counters and the drops.
#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/config_records.h"
#include "data/const_data.h"
#include "data/items.h"
#include "enemies/effects/gold_drop.h"
#include "enemies/enemy.h"
#include "enemies/helpers.h"
#include "engine/assets/files.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "framework/my_tool.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "rewards/tasks/task_manager.h"

namespace enemies {

using namespace battle;
using namespace engine;
using namespace framework;
using rewards::TaskAwrdType;

namespace {

constexpr int kPigCoins = 4;

// A kind that is not listed here counts towards no task.
constexpr std::pair<MonsterId, TaskAwrdType> kKillTasks[] = {
    {MonsterId::胖普通怪, TaskAwrdType::KillBigEnemyNum},
    {MonsterId::远程怪, TaskAwrdType::KillNomoreEnemyNum},
    {MonsterId::爬行怪, TaskAwrdType::KillCrawEnemylNum}};

constexpr std::pair<MonsterId, SoundManager::Clips SoundManager::*> kDeathCries[] = {
    {MonsterId::瘦普通怪, &SoundManager::normalEnemyDead},
    {MonsterId::远程怪, &SoundManager::normalEnemyDead},
    {MonsterId::胖普通怪, &SoundManager::butchEnemyDead},
    {MonsterId::女普通怪, &SoundManager::nurseEnemyDead},
    {MonsterId::爬行怪, &SoundManager::nurseEnemyDead}};

struct Drop {
  int item, least, most;
  float probability;
};

// "item,least,most,probability"; nothing for any other text.
std::optional<Drop> ReadDrop(const std::string& entry) {
  const std::vector<std::string> fields = Split(entry, ',');
  // A malformed entry is dropped as a whole, so a bad field cannot yield a half-read reward.
  if (fields.size() != 4) return {};
  const auto item = ParseNumber<int>(fields[0]), least = ParseNumber<int>(fields[1]),
             most = ParseNumber<int>(fields[2]);
  const auto probability = ParseNumber<float>(fields[3]);
  if (!item || !least || !most || !probability) return {};
  return Drop{*item, *least, *most, *probability};
}

// The flag `isSetLastEnmyDeadTime` is raised when a slow motion ends, which keeps a later death
// from starting another. `isLastEnemyCreat` is needed because a gap between waves would also look
// as if all were dead.
bool IsLastKill() {
  const LevelManager& levels = *LevelManager::instance;
  return !levels.isSetLastEnmyDeadTime && levels.isLastEnemyCreat && Enemy::IsAllEnemyDead() &&
         !IsGameState(GameState::Win);
}

}  // namespace

// Null references and enemies that do not attack the player are passed over, so an empty list
// gives true.
bool Enemy::IsAllEnemyDead() {
  return std::ranges::none_of(LevelManager::instance->LevelEnemys, [](const Ref<Enemy>& enemy) {
    return enemy && enemy->isAttackPlay && !enemy->isWillDead;
  });
}

Vec3 Enemy::GetDeadEffectCreatPoint(const Object& point) {
  const auto hit = RayCast(point.Position(), -kUp, 100, data::ConstData::GroundLayerMask);
  // Without ground within 100 units below, the effect appears at the point itself.
  return hit ? hit->point : point.Position();
}

void Enemy::SetPlayDeadMusic() const {
  for (const auto& [monster, cries] : kDeathCries) {
    if (monster == curMonsterId) PlayAny(*SoundManager::self.*cries);
  }
}

void Enemy::MarkToDie() {
  curHp = 0;
  isWillDead = true;
}

void Enemy::SetDeadType(const AttackParam& /*ap*/) {
  curDeadI = 0;
  ChangerEnemyState(EnemyState::死亡);
}

void Enemy::Shatter(const AttackParam& ap) {
  SpawnEffect(GameManager::instance->iceEnemyDeadEffect, WoundPoint(ap));
  // The body is hidden first, since the removal may wait for a slow motion, and the figure must
  // not stand there whole in the meantime.
  HideBody();
  ChangerEnemyState(EnemyState::销毁);
}

// In a sniper level every removal is slowed until the level is won. Elsewhere only the last kill
// is. A call with false slows time and leaves the enemy in place, and a later call with true finds
// `isSetTimeScale` set and removes it at once. If the first call is already the one with true, the
// removal waits for the slow motion to end.
void Enemy::YeildDead(bool isDestroy) {
  if (isDestroy && IsLevelKind(ChapterType::狙击关卡)) {
    return IsGameState(GameState::Win) ? SetDead() : SlowTime(0.3f, 0.5f, true);
  }
  if (isDestroy && (isSetTimeScale || !IsLastKill())) return SetDead();
  if (IsLastKill()) SlowTime(0.2f, 0.4f, isDestroy);
}

void Enemy::SlowTime(float scale, float seconds, bool thenRemove) {
  isSetTimeScale = true;
  TimeScale::SetNormalTimeScale(scale);
  const auto end = [this, thenRemove] {
    LevelManager::instance->isSetLastEnmyDeadTime = true;
    TimeScale::SetNormalTimeScale(1);
    if (thenRemove) SetDead();
  };
  MyTool::SetCoroutine(*this, end, seconds);
}

// Runs once, however many paths lead here. The kill is counted and the drops are made before
// `Destroy`, as they still need the enemy's kind, level and position.
void Enemy::SetDead() {
  if (std::exchange(isDead, true)) return;
  // The removal can come before the timer in `SlowTime` has run out, so the one that slowed time
  // also restores it here.
  if (isSetTimeScale) TimeScale::SetNormalTimeScale(1);
  LevelManager::instance->RefeshEnemyList(false, *this);
  LeaveElectricChain();
  if (isBoss) BattleScreen::current->IsShowBoss(false);
  SetBeLock(false);
  Hide(std::exchange(iceGas, nullptr));

  const GameManager& game = *GameManager::instance;
  const Object& point = DeadEffectCreatPoint ? *DeadEffectCreatPoint : object();
  if (monsterType == EnemyType::爬行怪) {
    SpawnEffect(game.crawlEnemyDeadEffectObj, point.Position());
  } else {
    SpawnEffect(game.enemyDeadGroundEffect, GetDeadEffectCreatPoint(point));
  }

  CountKill();
  GetMonsterDrop();
  object().Destroy();
}

void Enemy::CountKill() const {
  // A kind without a counter of its own yields null and is skipped.
  if (int* kills = LevelManager::instance->KillCounter(curMonsterId)) ++*kills;
  for (const auto& [monster, task] : kKillTasks) {
    if (monster == curMonsterId) rewards::CountTask(task);
  }
}

// Entries are separated by semicolons, and each is drawn on its own, so one death can give several
// items or none. For an entry with 1, 3 and 0.5, about half the deaths credit 1 to 3 of the item.
// The credit is given here, and the burst afterwards is only for show.
void Enemy::GetMonsterDrop() {
  int coins = 0;
  for (const std::string& entry : Split(Row().drop, ';')) {
    const std::optional<Drop> drop = ReadDrop(entry);
    if (!drop || drop->probability < Random::Value()) continue;
    // The bound is raised by one so that `most` itself can be drawn.
    coins = Random::Range(drop->least, drop->most + 1);
    data::Payment::Instance().AddItem(static_cast<data::ItemIdEnum>(drop->item), coins);
  }
  // This changes only how many coins are thrown, not what has been credited above.
  if (isBecomePig) coins = kPigCoins;
  if (coins <= 0) return;
  if (Object* burst = SpawnEffect(dropGoldObj, headPoint->Position())) {
    burst->Get<GoldDrop>()->SetInit(coins, Position());
  }
}

}  // namespace enemies
