#include "playtest/sight.h"

#include "battle/camera/camera_manager.h"
#include "enemies/enemy.h"
#include "enemies/normal_enemy.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "hud/game_panel.h"

namespace playtest {

using namespace engine;

namespace {

const Camera& View() { return *battle::CameraManager::instance->mainCameraTf; }

bool IsInPicture(Vec3 point) {
  const Vec3 view = View().WorldToViewport(point);
  return view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

std::string Clip(const enemies::Enemy& enemy) {
  return enemy.animator ? enemy.animator->CurrentState().name : std::string();
}

const hud::GamePanel* Hud() {
  return dynamic_cast<const hud::GamePanel*>(battle::BattleScreen::current.Get());
}

// Nearer enemies make brighter arrows.
float Brightness(const Ref<Image>& arrow) {
  return arrow && arrow->object().IsActiveInScene() ? arrow->color.a : 0;
}

}  // namespace

bool IsInSight(Vec3 point, const Object& owner) {
  if (!IsInPicture(point)) return false;
  const auto hit = LineCast(View().object().Position(), point);
  return !hit || hit->collider->object().IsWithin(owner) ||
         hit->collider->object().GetInParents<enemies::Enemy>();
}

Vec2 OffsetInView(Vec3 point, float misjudgement) {
  const Object& eye = View().object();
  const Vec3 to = point - eye.Position();
  const float ahead = glm::dot(to, eye.Forward()), across = glm::dot(to, eye.Right());
  const float up = glm::dot(to, eye.Up());
  const Vec2 offset =
      glm::degrees(Vec2(std::atan2(across, ahead), std::atan2(-up, std::hypot(ahead, across))));
  return IsInPicture(point) ? offset : offset * misjudgement;
}

bool LooksDying(const enemies::Enemy& enemy) {
  return Clip(enemy).starts_with("Dead") || !enemy.object().IsActiveInScene();
}

bool LooksUnhurt(const enemies::Enemy& enemy) {
  const auto* walker = enemy.object().Get<enemies::NormalEnemy>();
  const auto isStump = [](const enemies::NormalEnemy::Limb& leg) {
    return leg.brokenBlood && leg.brokenBlood->IsActiveInScene();  // the blood shown where it came off
  };
  const bool isLegless = walker && (isStump(walker->leftLeg) || isStump(walker->rightLeg));
  return Clip(enemy).starts_with("Hurt") && (enemy.isBoss || isLegless);
}

int SideHint(float faintest) {
  const hud::GamePanel* hud = Hud();
  if (!hud) return 0;
  const float left = Brightness(hud->leftEnemyTip), right = Brightness(hud->rightEnemyTip);
  if (std::max(left, right) < faintest) return 0;
  return left > right ? -1 : 1;
}

bool IsHitMarkerShowing() {
  const hud::GamePanel* hud = Hud();
  return hud && hud->crossPoint && hud->crossPoint->IsActiveInScene();
}

}  // namespace playtest
