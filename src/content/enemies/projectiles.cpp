// What enemies throw.
#include "content/effects/particles.h"
#include "content/enemies/enemy_effects.h"
#include "data/const_data.h"
#include "enemies/attacks/fly_bullet.h"
#include "engine/assets/model.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line.h"

namespace content {

using namespace effects;
using namespace engine;
using enemies::FlyBullet;

namespace {

// Turns its object by `rate`, scaled by the frame's time so that the spin does not depend on the
// frame rate. It is put on the model or on a pivot below the root, never on the root itself, which
// carries FlyBullet and would have its heading turned.
class Tumble : public Component {
 public:
  explicit Tumble(Vec3 degreesPerSecond) : rate(degreesPerSecond) {}

 private:
  void OnUpdate() override { object().Rotate(rate * Time::Delta()); }

  Vec3 rate;
};

// A halo and a hit shape well beyond the model make it a fair target.
FlyBullet& AddFlight(Object& root, float speed, Color halo, const Template& ending) {
  root.layer = data::ConstData::GroundLayer;
  root.tag = data::ConstData::FlyBullet;
  root.Add<RigidBody>().isKinematic = true;
  root.Add<SphereCollider>().radius = 0.45f;

  auto& glow = root.Add<SpriteRenderer>();
  glow.look = Glowing("glow");
  glow.size = Vec2(1.3f);
  glow.tint = halo;
  auto& trail = root.Add<TrailRenderer>();
  trail.startWidth = 0.25f;
  trail.endWidth = 0;
  trail.startColor = trail.endColor = halo;

  auto& flight = root.Add<FlyBullet>();
  flight.MoveSpeed = speed;
  flight.deadEffectObj = ending;
  return flight;
}

void BuildSplat(Object& root) {
  ParticleSettings drops = Debris("venom_drop", 16, 0.16f, 4);
  drops.coneAngle = 180;
  AddParticles(root, drops);
  ParticleSettings splat = Debris("venom_splat", 1, 1, 0);
  // The splat comes from the same preset as the flying drops, so its life and spin are set anew:
  // it lies still and is gone after 0.35.
  splat.life = 0.35f;
  splat.spin = 0;
  AddParticles(root, splat);
  AddSound(root, "spit_splat");
}

void BuildClang(Object& root) {
  ParticleSettings sparks = Sparks(16, 6);
  sparks.coneAngle = 180;
  AddParticles(root, sparks);
  AddSound(root, "hit_metal");
}

void BuildBlast(Object& root) {
  AddExplosion(root, 1.4f);
  AddSound(root, "grenade_explosion");
}

}  // namespace

void RegisterProjectiles() {
  // The effect is registered in the capture, so once, when this line runs, and not for each spit
  // that is built. The lambda keeps the result and hands it to AddFlight every time. The other two
  // projectiles do the same.
  Template::Register(kSpit, [splat = RegisterEffect("spitSplat", 1, BuildSplat)](Object& root) {
    AddModel(root, "models/props/spit.glb").Add<Tumble>(Vec3{0, 0, 300});
    AddFlight(root, 4.5f, {0.4f, 1, 0.2f, 0.6f}, splat);
    AddSound(root, "spit");
  });
  Template::Register(kSword, [clang = RegisterEffect("swordClang", 0.6f, BuildClang)](Object& root) {
    // About the x axis, so the sword goes end over end, one turn in 360 / 620 = 0.58 seconds.
    AddModel(root, "models/props/sword.glb").Add<Tumble>(Vec3{620, 0, 0});
    AddFlight(root, 5, {1, 0.35f, 0.3f, 0.6f}, clang).isClownSword = true;
    AddSound(root, "sword_throw");
  });
  Template::Register(kThrownBarrel,
                     [blast = RegisterEffect("thrownBarrelBlast", 2, BuildBlast)](Object& root) {
                       Object& pivot = root.AddChild("pivot");
                       pivot.SetLocalScale(0.7f);
                       pivot.Add<Tumble>(Vec3{240, 0, 60});
                       // Lowering the model makes the barrel tumble about a point 0.56 above its
                       // own origin. The pivot's scale applies to the offset too, so it comes to
                       // 0.56 * 0.7 = 0.39 in the root's frame. The hit shape sits on the root and
                       // is not scaled.
                       AddModel(pivot, "models/props/oil_barrel.glb").SetLocalPosition(-kUp * 0.56f);
                       AddFlight(root, 4.5f, {1, 0.6f, 0.2f, 0.6f}, blast);
                       AddSound(root, "swing");
                     });
}

}  // namespace content
