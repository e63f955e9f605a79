/*
 * Keeps the hostage's health bar above her on the canvas, sizes its fill and swaps her two calls
 * for help at a fixed interval.
 */
#include "battle/flow/hostage_blood.h"

#include "battle/flow/enemy_head_lock.h"
#include "battle/flow/hostage.h"
#include "battle/flow/view_test.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace battle {

using namespace engine;

namespace {

const Vec2 kFullSize{70, 6};
constexpr float kFollowHeight = 0.5f;  // metres above her feet
constexpr float kLift = 70;            // canvas units above that point, which clears her head

}  // namespace

bool HostageBlood::IsInView(Vec3 worldPos, const Object& owner) { return IsPointInView(worldPos, owner); }

void HostageBlood::OnUpdate() {
  if (const Ref<Hostage> hostage = Hostage::Instance) {
    // Health 50 of 200 gives a fill of 17.5 x 6. `HP` must not be zero.
    blood->Get<Rect>()->SetSize(kFullSize * Vec2(hostage->curHp / hostage->HP, 1));
  }
  if (!TF) return;
  // The lift is added after projection, so it stays the same on the canvas at any distance.
  object().SetPosition(OnCanvas(TF->Position() + kUp * kFollowHeight) + kUp * kLift);

  curTime -= Time::Delta();
  if (curTime >= 0) return;
  curTime = time;
  flag = !flag;
  helpTalk[0]->SetActive(flag);
  helpTalk[1]->SetActive(!flag);
}

}  // namespace battle
