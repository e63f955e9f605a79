#include "battle/flow/hostage_blood.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/view_test.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace battle {

using namespace engine;

namespace {

const Vec2 kFullSize{70, 6};
constexpr float kFollowHeight = 0.5f;  // metres above her feet
constexpr float kLift = 70;            // canvas units above that point, which clears her head
const Vec3 kOffScreen{0, 1e5f, 0};

}  // namespace

bool HostageBlood::IsInView(Vec3 worldPos, const Object& owner) { return IsPointInView(worldPos, owner); }

void HostageBlood::OnUpdate() {
  if (const Ref<Hostage> hostage = Hostage::Instance) {
    blood->Get<Rect>()->SetSize(kFullSize * Vec2(hostage->curHp / hostage->HP, 1));
  }
  if (!TF) return;
  Follow();

  curTime -= Time::Delta();
  if (curTime >= 0) return;
  curTime = time;
  flag = !flag;
  helpTalk[0]->SetActive(flag);
  helpTalk[1]->SetActive(!flag);
}

void HostageBlood::Follow() {
  const Vec3 seen =
      CameraManager::instance->mainCameraTf->WorldToViewport(TF->Position() + kUp * kFollowHeight);
  object().SetPosition(seen.z > 0 ? Vec3(Canvas::FromViewport(seen), 0) + kUp * kLift : kOffScreen);
}

}  // namespace battle
