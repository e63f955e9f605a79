#include "playtest/sight.h"

#include "battle/camera/camera_manager.h"
#include "enemies/enemy.h"
#include "enemies/normal_enemy.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/elements.h"
#include "engine/ui/image.h"
#include "engine/ui/queries.h"
#include "hud/game_panel.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kThickFog = 0.8f;        // of the fog's full veil, through which a figure is lost
constexpr float kLargestControl = 0.1f;  // of the screen's area: more is a backdrop, not a button
constexpr float kStainCore = 0.35f;      // of a stain's box, the radius of the round blot that hides all
constexpr float kLensOpening = 0.42f;    // of the scope picture's side, the radius that lets the view through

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

// A part's drawn box: `box`, in the space that `matrix` takes to the world.
struct PlacedBox {
  Bounds box;
  Mat4 matrix{1};

  float Volume() const {
    const Vec3 size = Reaches();
    return size.x * size.y * size.z;
  }
  // The box's three sides, in metres, the shortest first.
  Vec3 Reaches() const {
    Vec3 sides;
    for (int axis = 0; axis < 3; ++axis) sides[axis] = glm::length(Vec3(matrix[axis])) * box.Size()[axis];
    std::sort(&sides[0], &sides[0] + 3);
    return sides;
  }
  // Across `side` of the three, the shortest first.
  Drawn AsDrawn(int side) const { return {Vec3(matrix * Vec4(box.Center(), 1)), Reaches()[side] / 2}; }
};

// The biggest of the boxes offered, if any.
class BiggestBox {
 public:
  void Offer(const Bounds& box, const Mat4& matrix) {
    const PlacedBox placed{box, matrix};
    if (box.IsEmpty() || (best && placed.Volume() <= best->Volume())) return;
    best = placed;
  }
  std::optional<Drawn> Result(int side) const {
    return best ? std::optional(best->AsDrawn(side)) : std::nullopt;
  }

 private:
  std::optional<PlacedBox> best;
};

void OfferMeshes(BiggestBox& boxes, Object& holder) {
  for (const auto& mesh : holder.GetAllInChildren<MeshRenderer>()) {
    if (!mesh->IsRunning() || !mesh->mesh) continue;
    const bool isSkinned = dynamic_cast<const SkinnedRenderer*>(mesh.Get()) != nullptr;
    if (isSkinned)
      boxes.Offer(mesh->WorldBounds(), Mat4(1));
    else
      boxes.Offer(mesh->mesh->bounds, mesh->object().WorldMatrix());
  }
}

Vec2 PixelOf(Vec3 point) { return Vec2(View().WorldToViewport(point)) * Screen::Size(); }

bool IsWithin(const Eyesight::Circle& circle, Vec2 pixel) {
  return glm::distance(circle.centre, pixel) < circle.radius;
}

Eyesight::Circle RoundBlot(const Object& picture, float share) {
  const Box2 box = ScreenBox(picture);
  return {box.Center(), share * std::min(box.Size().x, box.Size().y)};
}

// How deep the figure must be for the fog to veil it so thickly, or the far plane.
float ClearDepth() {
  const float far = View().farPlane;
  const Environment* air = Object::FindInScene<Environment>();
  if (!air || !air->fog || !air->IsRunning() || air->fog->color.a < kThickFog) return far;
  const Fog& fog = *air->fog;
  const float end = std::min(fog.end, far);
  return std::min(far, fog.start + kThickFog * std::max(end - fog.start, 0.f));
}

}  // namespace

Eyesight Eyesight::Now() {
  Eyesight sight;
  sight.clearDepth = ClearDepth();
  const float screenArea = Screen::Size().x * Screen::Size().y;
  const hud::GamePanel* hud = Hud();
  for (const Ref<Object>& shown : VisibleObjects()) {
    const Box2 box = ScreenBox(*shown);
    if (shown->name == "stain") sight.stains.push_back(RoundBlot(*shown, kStainCore));
    if (HasHandler(*shown) && box.Size().x * box.Size().y < kLargestControl * screenArea)
      sight.controls.push_back(box);
  }
  if (hud && hud->juJiImage && hud->juJiImage->IsActiveInScene()) {
    if (const Object* lens = hud->juJiImage->Find("lens")) sight.lens = RoundBlot(*lens, kLensOpening);
  }
  return sight;
}

bool Eyesight::MakesOut(Vec3 point) const {
  const Object& eye = View().object();
  return glm::dot(point - eye.Position(), eye.Forward()) < clearDepth && IsUncovered(PixelOf(point));
}

bool Eyesight::IsUncovered(Vec2 pixel) const {
  if (lens && !IsWithin(*lens, pixel)) return false;
  const auto isOver = [pixel](const Box2& box) { return box.Contains(pixel); };
  const auto blots = [pixel](const Circle& stain) { return IsWithin(stain, pixel); };
  return std::ranges::none_of(controls, isOver) && std::ranges::none_of(stains, blots);
}

bool IsInSight(Vec3 point, const Object& owner, const Eyesight& eyesight) {
  if (!IsInPicture(point) || !eyesight.MakesOut(point)) return false;
  const auto hit = LineCast(View().object().Position(), point);
  return !hit || hit->collider->object().IsWithin(owner) ||
         hit->collider->object().GetInParents<enemies::Enemy>();
}

std::optional<Drawn> DrawnPart(Collider& part, Object& figure) {
  Object* bone = part.object().Parent();
  if (!bone) return {};
  BiggestBox boxes;
  for (const auto& skin : figure.GetAllInChildren<SkinnedRenderer>()) {
    if (!skin->IsRunning() || !skin->mesh) continue;
    const Mesh& mesh = *skin->mesh;
    const size_t bones = std::min({skin->bones.size(), mesh.boneBounds.size(), mesh.bindPoses.size()});
    for (size_t i = 0; i < bones; ++i) {
      if (skin->bones[i].Get() == bone)
        boxes.Offer(mesh.boneBounds[i], bone->WorldMatrix() * mesh.bindPoses[i]);
    }
  }
  // A limb's box lies along the bind pose, which may hold it slantwise: the shortest side is its girth.
  constexpr int kGirth = 0;
  if (const auto drawn = boxes.Result(kGirth)) return drawn;
  OfferMeshes(boxes, *bone);  // a helmet, or a head of its own
  return boxes.Result(kGirth);
}

std::optional<Drawn> DrawnThing(Object& thing) {
  constexpr int kWidth = 1;  // a blade or a plank is a fair target across its width
  BiggestBox boxes;
  OfferMeshes(boxes, thing);
  if (const auto drawn = boxes.Result(kWidth)) return drawn;
  for (const auto& glow : thing.GetAllInChildren<SpriteRenderer>()) {
    if (glow->IsRunning()) return Drawn{glow->object().Position(), std::min(glow->size.x, glow->size.y) / 2};
  }
  return {};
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
