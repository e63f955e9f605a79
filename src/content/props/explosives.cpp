// Oil barrels and the alarm bomb.
#include "battle/props/black_hole.h"
#include "battle/props/oil_box.h"
#include "content/effects/particles.h"
#include "content/props/parts.h"
#include "data/const_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/effects/motions.h"

namespace content::props {

using namespace battle;
using namespace effects;
using namespace engine;
using data::ConstData;

namespace {

constexpr const char* kBlast = "Prefab/Effect/oilBoxDestroyEffect";
const Vec3 kBarrelSize{0.8f, 1.12f, 0.8f};

// A fireball with a pillar of burning oil, flying scrap and a skirt of dust.
void BuildBlast(Object& root) {
  Object& heart = root.AddChild("heart");
  heart.SetLocalPosition({0, 0.8f, 0});
  AddExplosion(heart, 4.5f);

  ParticleSettings pillar = Flames(8, 1.7f);
  pillar.direction = kUp;
  pillar.coneAngle = 12;
  pillar.speed = {6, 22};
  pillar.life = {0.6f, 1.f};
  AddParticles(heart, pillar);

  ParticleSettings scrap = Debris("stone_chip", 14, 0.4f, 12);
  scrap.direction = kUp;
  scrap.life = {0.9f, 1.5f};
  scrap.color = {0.9f, 0.25f, 0.15f, 1};
  AddParticles(heart, scrap);

  ParticleSettings dust = Smoke(6, 1.6f, {0.5f, 0.43f, 0.36f, 0.5f});
  dust.box = {4, 0, 4};
  dust.coneAngle = 180;
  AddParticles(root, dust);
}

OilBox& AddBarrel(Object& root, const Yaml& tuning) {
  MakeTarget(root, ConstData::OilBoxTag);
  auto& barrel = root.Add<OilBox>();
  barrel.DeadEffect = Template::Load(kBlast);
  barrel.damageRadius = tuning["radius"].Float();
  root.Add<BoxCollider>().size = kBarrelSize;
  return barrel;
}

void BuildStandingBarrel(Object& root) {
  AddBarrel(root, Tuning("barrel"));
  root.Get<BoxCollider>()->center.y = kBarrelSize.y / 2;
  AddPropModel(root, "oil_barrel");
  root.Add<BlobShadow>().radius = 0.7f;
}

// Its origin is its middle, round which it tumbles in flight.
void BuildCarriedBarrel(Object& root) {
  const Yaml tuning = Tuning("carried_barrel");
  OilBox& barrel = AddBarrel(root, tuning);
  barrel.isMoveOilBox = true;
  barrel.MoveTm = tuning["flight_seconds"].Float();
  barrel.MoveDistanceY = tuning["rise"].Float();
  barrel.rotateTf = root.AddChild("rotateTf");
  auto& tumble = barrel.rotateTf->Add<framework::DoRotate>();
  tumble.RotateV3 = {360, 0, 0};
  tumble.IsLoop = true;
  tumble.SetEnabled(false);
  AddPropModel(*barrel.rotateTf, "oil_barrel").SetLocalPosition({0, -kBarrelSize.y / 2, 0});
}

// The clock faces the thrower and rattles, and rings of sound spread from it.
Object& AddRingingClock(Object& root) {
  Object& clock = root.AddChild("fireBall");
  Object& model = AddPropModel(clock, "alarm_bomb");
  model.SetLocalPose(kZero, Euler({0, 180, -10}), Vec3(1.5f));
  auto& rattle = model.Add<framework::DoRotate>();
  rattle.RotateV3 = {0, 0, 20};
  rattle.time = 0.06f;
  rattle.IsLoop = true;
  rattle._looptype = LoopKind::kBackAndForth;

  ParticleSettings rings = ShockRing(5, {1, 0.8f, 0.3f, 0.8f});
  rings.life = 0.7f;
  rings.duration = 0.4f;
  rings.loops = rings.isLocal = true;
  AddParticles(clock, rings);
  return clock;
}

void BuildAlarmBomb(Object& root) {
  const Yaml tuning = Tuning("alarm_bomb");
  root.layer = ConstData::TriggerLayer;  // it lands on the ground, but stops no shot
  root.Add<SphereCollider>().radius = 0.4f;
  root.Add<RigidBody>().holdRotation = true;
  auto& bomb = root.Add<BlackHole>();
  bomb.attractRadius = tuning["radius"].Float();
  bomb.delayBoomTm = tuning["fuse_seconds"].Float();
  bomb.throwForce = tuning["throw_speed"].Float();  // it weighs a kilogram
  bomb.boomEffectObj = Template::Load(kBlast);
  bomb.fireBall = AddRingingClock(root);
  bomb.shakeNowStrength = 0.12f;
  bomb.nowAttenuation = 0.4f;  // a share of each swing
  bomb.nowMinStrehgth = 0.02f;
  bomb.durtion = 0.02f;
}

}  // namespace

void RegisterExplosives() {
  RegisterEffect("oilBoxDestroyEffect", 4, BuildBlast);  // long enough for the bomb's slow motion
  Template::Register("Prefab/Effect/fireBallEffect", BuildAlarmBomb);
  Template::Register("Props/oil_barrel", BuildStandingBarrel);
  Template::Register("Props/carried_barrel", BuildCarriedBarrel);
}

}  // namespace content::props
