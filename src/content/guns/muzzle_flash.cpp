/*
 * Builds the flash at a gun's muzzle and plays it whenever its object is activated. AddMuzzleFlash
 * hangs a hidden child on the muzzle, with a hide timer, a glow and a flame. Activation runs
 * OnEnable, which varies the flame, lights the scene and, depending on the streak, takes a tracer
 * or a lightning bolt from the pool and sends it to the point aimed at.
 */
#include "content/guns/muzzle_flash.h"

#include <fmt/format.h>

#include "battle/camera/camera_manager.h"
#include "battle/guns/bullet_creat.h"
#include "battle/guns/shell.h"
#include "content/effects/particles.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/line.h"
#include "framework/effects/life_timers.h"
#include "framework/pools/resource_pool.h"

namespace content {

using namespace engine;

namespace {

constexpr float kFlashSeconds = 0.045f;  // less than any gun's interval
constexpr int kFlamePictures = 3;
constexpr float kFarAim = 60;  // metres, when the aim meets nothing nearer
const Color kFireLight{1, 0.7f, 0.35f, 1}, kArcLight{0.35f, 0.65f, 1.2f, 1};

// The ray starts at the camera, not at the muzzle, so the streak ends at what is in the middle of
// the view.
Vec3 AimedPoint() {
  const Object& camera = battle::CameraManager::instance->mainCameraTf->object();
  const auto hit = RayCast(camera.Position(), camera.Forward(), kFarAim);
  return hit ? hit->point : camera.Position() + camera.Forward() * kFarAim;
}

class MuzzleFlash : public Component {
 public:
  Ref<SpriteRenderer> flame;
  // OnEnable indexes this list and dereferences `flame`, so both must be set before the object is
  // first activated.
  std::vector<SpriteLook> looks;
  Streak streak = Streak::kNone;

 private:
  void OnEnable() override {
    flame->look = looks[dice.Range(0, static_cast<int>(looks.size()))];
    flame->angle = dice.Range(0.f, 360.f);
    object().SetLocalScale(dice.Range(0.85f, 1.2f));

    const Vec3 muzzle = battle::ApparentPosition(object());
    Flash({.position = muzzle, .color = streak == Streak::kLightning ? kArcLight : kFireLight});
    if (streak == Streak::kTracer) Spawn("tracer", muzzle).Get<battle::ShootBullet>()->Init(AimedPoint());
    if (streak == Streak::kLightning) Strike(muzzle, AimedPoint());
  }

  static Object& Spawn(const std::string& effect, Vec3 position) {
    return framework::ResourcePool::Instance().Spawn(Template::Load("Prefab/Effect/" + effect), position);
  }

  // The bolt lies at its far end, where its sparks fly.
  void Strike(Vec3 from, Vec3 to) {
    constexpr int kPieces = 10;
    // The stray grows with the distance: 20 m gives 0.5. The sine scales it by 0.31 at the first
    // inner point and by 1 at the fifth, and both ends stay exact. The bolt has eleven points in
    // all.
    const float stray = 0.025f * Distance(from, to);
    // Assigning the list drops the points left from the bolt's previous use, as the object comes
    // from a pool.
    auto& points = Spawn("arcBolt", to).Get<LineRenderer>()->points = {from};
    for (int piece = 1; piece < kPieces; ++piece) {
      const float share = static_cast<float>(piece) / kPieces;
      points.push_back(Lerp(from, to, share) + dice.InSphere() * stray * std::sin(share * kPi));
    }
    points.push_back(to);
  }

  RandomStream dice;  // looks must not disturb the game's draws
};

SpriteRenderer& AddSprite(Object& flash, const SpriteLook& look, float size) {
  auto& sprite = flash.Add<SpriteRenderer>();
  sprite.look = look;
  sprite.size = Vec2(size);
  return sprite;
}

}  // namespace

Object& AddMuzzleFlash(Object& muzzle, float size, Streak streak) {
  const bool isArc = streak == Streak::kLightning;
  Object& object = muzzle.AddChild("fireEffect");
  // Made inactive before MuzzleFlash is added, because its flame and looks are filled in only at
  // the end.
  object.SetActive(false);
  object.SetLocalPosition(kForward * size * 0.2f);
  object.Add<framework::AutoHide>().life = kFlashSeconds;
  AddSprite(object, effects::Glowing("glow"), size * 1.8f).tint =
      (isArc ? kArcLight : kFireLight) * Color(1, 1, 1, 0.4f);

  auto& flash = object.Add<MuzzleFlash>();
  flash.streak = streak;
  // An arc flash lists the same picture three times, so OnEnable needs no special case.
  for (int picture = 0; picture < kFlamePictures; ++picture) {
    flash.looks.push_back(
        effects::Glowing(isArc ? "muzzle_flash_arc" : fmt::format("muzzle_flash_{}", picture)));
  }
  flash.flame = AddSprite(object, flash.looks.front(), size);
  return object;
}

}  // namespace content
