// Impacts, shells, tracers, the grenade and its blast.
#include <fmt/format.h>

#include "battle/guns/grenade.h"
#include "battle/guns/shell.h"
#include "content/effects/particles.h"
#include "content/guns/guns.h"
#include "data/const_data.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line.h"

namespace content {

using namespace battle;
using namespace effects;
using namespace engine;

namespace {

// Serves both as the life of the hole's particle and as that of the effects that carry one. If the
// effect ended sooner, the hole would vanish before it had faded.
constexpr float kHoleSeconds = 4;
const Color kDust{0.95f, 0.88f, 0.78f, 0.7f}, kHot{1, 0.8f, 0.45f, 1}, kArc{0.55f, 0.8f, 1, 1};

// It stays for `kHoleSeconds`, fading at the end.
void AddHole(Object& root, float size) {
  // A burst of one particle is the hole itself. Four of the five colour keys are plain white and
  // the last only takes the alpha to 0. The random rotation keeps neighbouring holes from looking
  // alike.
  ParticleSystem& hole =
      AddParticles(root, {.look = Painted("bullet_hole"),
                          .burst = 1,
                          .life = kHoleSeconds,
                          .size = {size * 0.8f, size},
                          .rotation = {0, 360},
                          .facing = Facing::Forward,
                          .colorOverLife = {kWhite, kWhite, kWhite, kWhite, {1, 1, 1, 0}}});
  hole.sortingOrder = -1;
  hole.object().SetLocalPosition(kForward * 0.07f);  // clear of posters and window panes
}

// Shared by the iron hit, which adds a hole and a sound, and by the helmet hit, which uses it
// alone.
void AddRicochet(Object& root) {
  AddParticles(root, Sparks(12, 7));
  AddParticles(root, Glint(0.6f, kHot));
}

void RegisterImpacts() {
  RegisterEffect("bulletHoleEffect", kHoleSeconds, [](Object& root) {
    AddHole(root, 0.28f);
    AddParticles(root, Smoke(3, 0.7f, kDust));
    AddParticles(root, Debris("stone_chip", 5, 0.09f, 4.5f));
    AddParticles(root, Sparks(3, 6));
    AddSound(root, "hit_stone");
  });
  RegisterEffect("ironHitEffect", kHoleSeconds, [](Object& root) {
    AddHole(root, 0.13f);
    AddRicochet(root);
    AddSound(root, "hit_metal");
  });
  RegisterEffect("barrelHitEffect", 1, [](Object& root) {
    AddParticles(root, Debris("wood_chip", 8, 0.16f, 4.5f));
    AddParticles(root, Smoke(2, 0.4f, {0.7f, 0.55f, 0.38f, 0.7f}));
    AddSound(root, "hit_wood");
  });
  RegisterEffect("bookHitEffect", 1.6f, [](Object& root) {
    // Starts from the ordinary debris and changes it into slow paper with lower life bounds. The
    // longest page lives 1.5 seconds, just within the 1.6 of the effect, so none is cut off in the
    // air.
    ParticleSettings pages = Debris("paper", 7, 0.22f, 4);
    pages.life = {0.9f, 1.5f};
    pages.gravity = 3;
    pages.drag = 3;
    AddParticles(root, pages);
    AddSound(root, "hit_paper");
  });
  // Silent: the enemy whose helmet it is clangs, once however many pellets strike it.
  RegisterEffect("clownEnemySwordEffect", 0.5f, AddRicochet);
}

// One name serves twice: "shell" loads models/props/shell.glb and registers "Prefab/Effect/shell".
// The "shell" key of a gun's handling has to be one of these names, since ReadHandling adds the
// same prefix.
void RegisterShell(const std::string& model) {
  Template::Register("Prefab/Effect/" + model, [model](Object& root) {
    AddModel(root, fmt::format("models/props/{}.glb", model));
    auto& body = root.Add<RigidBody>();
    body.mass = 0.17f;  // sets how fast it leaves
    body.angularVelocity = {9, 22, 5};
    root.Add<Shell>().life = 0.8f;
    AddSound(root, "shell_drop");
  });
}

void BuildTracer(Object& root) {
  root.Add<ShootBullet>().moveSpeed = 130;
  auto& streak = root.Add<LineRenderer>();
  streak.look = Glowing("tracer");
  // The points are relative to the root, so the streak travels with it: 3.5 long, thin at the root
  // and widest at the front.
  streak.isLocal = true;
  streak.points = {kZero, kForward * 3.5f};
  streak.startWidth = 0.025f;
  streak.endWidth = 0.09f;
  streak.tint = kHot;
}

// No points are set here. MuzzleFlash::Strike writes them at each spawn as world positions, which
// is why isLocal is not turned on as it is for the tracer. The glint sits at the root, where the
// bolt strikes.
void BuildArcBolt(Object& root) {
  auto& bolt = root.Add<LineRenderer>();
  bolt.look = Glowing("lightning");
  bolt.startWidth = 0.16f;
  bolt.endWidth = 1.1f;
  AddParticles(root, Glint(1.6f, kArc));
}

void BuildGrenade(Object& root) {
  root.layer = data::ConstData::TriggerLayer;  // shots pass through it
  AddModel(root, "models/props/grenade.glb");
  root.Add<RigidBody>();
  auto& fuse = root.Add<SphereCollider>();
  fuse.radius = 0.15f;
  // As a trigger the sphere reports what it touches without pushing it.
  fuse.isTrigger = true;
  root.Add<LiudanFire>().throwForce = 40;

  auto& trail = root.Add<TrailRenderer>();
  trail.look = {.blend = Blend::Alpha};
  trail.startWidth = 0.16f;
  trail.endWidth = 0.05f;
  trail.startColor = kHot;
  trail.endColor = {0.7f, 0.7f, 0.7f, 0};
}

}  // namespace

// The names are a contract with the guns: the muzzle flash spawns "tracer" and "arcBolt", and
// AddBarrels loads "LiudanBullet" for launchers. Renaming one here means renaming it there.
void RegisterShotEffects() {
  RegisterImpacts();
  RegisterShell("shell");
  RegisterShell("shotgun_shell");
  Template::Register("Prefab/Effect/tracer", BuildTracer);
  Template::Register("Prefab/Effect/LiudanBullet", BuildGrenade);
  RegisterEffect("arcBolt", 0.11f, BuildArcBolt);
  RegisterEffect("LiudanbulletHoleEffect", 2, [](Object& root) {
    AddExplosion(root, 7.5f);
    root.Add<Liudan_Radiums>();
  });
}

}  // namespace content
