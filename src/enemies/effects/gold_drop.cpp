/*
 * Throws a burst of coins one by one from the object's own position. `SetInit` only arms the
 * counters, and `OnUpdate` spawns a coin whenever the interval has run out, then hides the object
 * on the update after the last coin.
 */
#include "enemies/effects/gold_drop.h"

#include "enemies/helpers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace enemies {

using namespace engine;

void GoldDrop::SetInit(int add, Vec3 pos) {
  startDrop = true;
  dropCnt = add;
  curDropCnt = 0;
  curDropTm = 0;
  enemyPosition = pos;
}

void GoldDrop::OnUpdate() {
  if (!startDrop) return;
  if (curDropCnt >= dropCnt) {
    startDrop = false;
    return object().SetActive(false);
  }
  if (curDropTm > 0) {
    curDropTm -= Time::Delta();
    return;
  }
  const float r = Random::Range(minDropDistance, maxDropDistance);
  // `r` is half the side of a square, so 1.5 can put a coin about 2.1 away, at a corner.
  const Vec3 offset{Random::Range(-r, r), 0, Random::Range(-r, r)};
  SpawnEffect(goldObj, object().Position())->Get<MonsterGold>()->SetInit(enemyPosition + offset);
  curDropTm = dropIntervalTm;
  ++curDropCnt;
}

void MonsterGold::SetInit(Vec3 pos) {
  tarPos = pos;
  PathMove(false);
}

Routine MonsterGold::WaitforTimeMove() const { co_await Seconds(MoveTm + 0.5f); }

}  // namespace enemies
