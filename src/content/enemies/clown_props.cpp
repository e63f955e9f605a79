/*
 * Registers a ball and a box that can be shot, the bursts they leave behind, and a puff of smoke.
 * The effects are built inside a child turned to face upwards, because the shared particle
 * settings throw along +z. The ball and the box refer to their bursts by template path, so those
 * paths must match the names given in RegisterClownProps.
 */
#include "content/effects/particles.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/special_enemies.h"
#include "data/const_data.h"
#include "enemies/clowns/clown_enemy_ball.h"
#include "enemies/clowns/clown_enemy_box.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "framework/effects/life_timers.h"
#include "framework/effects/motions.h"

namespace content {

using namespace effects;
using namespace enemies;
using namespace engine;

namespace {

constexpr float kBallRadius = 0.45f;  // metres

// A part of an effect that bursts upwards from this height.
Object& AddFountain(Object& effect, float height) {
  Object& fountain = effect.AddChild("fountain");
  // A turn of -90 degrees about x carries +z onto +y.
  fountain.SetLocalPose({0, height, 0}, Euler({-90, 0, 0}), kOne);
  return fountain;
}

void AddConfetti(Object& fountain) {
  // A system has a single base colour, so each colour of paper gets its own: three systems of 9
  // pieces make 27.
  for (const std::uint32_t color : {0xff4a4a, 0xffd84a, 0x4ad8ff}) {
    ParticleSettings confetti = Debris("paper", 9, 0.18f, 5);
    confetti.color = Rgb(color);
    AddParticles(fountain, confetti);
  }
}

void BuildPuff(Object& root) {
  Object& fountain = AddFountain(root, 1.1f);
  ParticleSettings cloud = Smoke(12, 1.3f, Rgb(0xc98cf0));
  // The box lies in the fountain's turned space, where z is the height, so the cloud is taller
  // than it is wide.
  cloud.box = {0.7f, 0.7f, 1.7f};
  AddParticles(fountain, cloud);
  AddParticles(fountain, Glint(3, Rgb(0xf0c8ff)));
  AddParticles(fountain, Debris("star", 7, 0.3f, 5));
}

void BuildBallBurst(Object& root) {
  Object& fountain = AddFountain(root, kClownBallHeight);
  AddExplosion(fountain, 1.6f);
  AddConfetti(fountain);
}

void BuildBoxBurst(Object& root) {
  Object& fountain = AddFountain(root, 0.5f);
  AddParticles(fountain, Debris("wood_chip", 14, 0.25f, 5));
  AddParticles(fountain, Smoke(5, 1, Rgb(0xc98cf0)));
  AddConfetti(fountain);
}

void MakeShootable(Object& root) {
  root.layer = data::ConstData::EnemyLayer;
  root.tag = data::ConstData::SceneItemTag;
  // Kinematic, so the object goes where code moves it and is not pushed about by forces or
  // gravity.
  root.Add<RigidBody>().isKinematic = true;
}

Object& AddRedFlash(Object& parent) {
  Object& flash = parent.AddChild("redBody");
  // Hidden before its parts are added, so that neither the sound nor the 0.08 s timer starts until
  // the ball is hit and the flash is shown.
  flash.SetActive(false);
  flash.SetLocalPosition({0, kClownBallHeight, kBallRadius});
  auto& glow = flash.Add<SpriteRenderer>();
  glow.look = Glowing("glow");
  // Four radii make 1.8 m, twice the width of the ball, so the glow reaches past its edge.
  glow.size = Vec2(kBallRadius * 4);
  glow.tint = Rgb(0xff2010);
  flash.Add<framework::AutoHide>().life = 0.08f;
  AddSound(flash, "hit_barrel");
  return flash;
}

void BuildBall(Object& root) {
  MakeShootable(root);
  auto& solid = root.Add<SphereCollider>();
  solid.center = {0, kClownBallHeight, 0};
  solid.radius = kBallRadius;
  root.Add<BlobShadow>().radius = kBallRadius;

  Object& model = AddModel(root, "models/props/clown_ball.glb");
  // Shares the collider's centre, so that what is seen is also what is hit.
  model.SetLocalPosition(solid.center);
  // The spin sits on the model and not on the root, so the red flash, a child of the root, keeps
  // its place in front of the ball.
  auto& spin = model.Add<framework::DoRotate>();
  spin.RotateV3 = {0, 360, 360};
  spin.IsLoop = true;

  auto& ball = root.Add<ClownEnemyBall>();
  ball.moveSpeed = SpecialTuning("clown_j")["ball_speed"].Float();
  ball.hpPercent = SpecialTuning("clown_j")["ball_health"].Float();
  ball.redBody = AddRedFlash(root);
  ball.destroyEffect = Template::Load("Prefab/Effect/clownBallBurst");
}

void BuildBox(Object& root) {
  MakeShootable(root);
  // Only the centre is set here; the size stays at the collider's default.
  root.Add<BoxCollider>().center = {0, 0.5f, 0};
  AddModel(root, "models/props/clown_box.glb");

  auto& box = root.Add<ClownEnemyBox>();
  box.clownEnemySowrd = Template::Load(kSword);
  box.destroyEffect = Template::Load("Prefab/Effect/clownBoxBurst");
  // The points are children of the box and move with it. Each lies 0.6 m further along -z than the
  // one before, and the middle one is the highest.
  for (const Vec3 place : {Vec3(-0.9f, 1.1f, 0), Vec3(0, 1.7f, -0.6f), Vec3(0.9f, 1.1f, -1.2f)}) {
    box.creatPoints.push_back(root.AddChild("creatPoint"));
    box.creatPoints.back()->SetLocalPosition(place);
  }
}

}  // namespace

void RegisterClownProps() {
  RegisterEffect("clownPuff", 1.5f, BuildPuff);
  // Two seconds outlast the explosion's smoke, whose last puff ends at 1.85 s.
  RegisterEffect("clownBallBurst", 2, BuildBallBurst);
  RegisterEffect("clownBoxBurst", 1.5f, BuildBoxBurst);
  Template::Register(kClownBall, BuildBall);
  Template::Register(kClownBox, BuildBox);
}

}  // namespace content
