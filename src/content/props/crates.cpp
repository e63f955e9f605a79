// Crates and the pick-ups that come out of them.
#include "battle/props/scene_item.h"
#include "battle/props/wooden_box.h"
#include "content/effects/particles.h"
#include "content/enemies/enemy_effects.h"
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

constexpr const char* kHealthPickUp = "Prefab/Props/health";
constexpr const char* kPigHeadPickUp = "Prefab/Props/pig_head";
// The collider, the shadow and the box from which splinters fly all take this size, so they change
// together.
constexpr float kCrateSide = 0.9f;
constexpr float kPickUpRadius = 0.6f;

// Indexed by the number of the crate's curType, so the order must follow that enum and each of its
// values needs an entry: a crate of type 2 gets "crate_health".
constexpr const char* kLooks[] = {"crate", "crate_gold", "crate_health", "crate_pig_head", "crate_dog"};

// Gives a crate the sign of its contents, which the level sets after the crate is made.
class CrateLook : public Component {
  void OnStart() override {
    AddPropModel(object(), kLooks[static_cast<int>(object().Get<WoodenBox>()->curType)]);
  }
};

// Adds an empty child at the given height, so that effects and models can be centred there while
// the root's origin stays at ground level.
Object& AddMiddle(Object& root, float height) {
  Object& middle = root.AddChild("middle");
  middle.SetLocalPosition({0, height, 0});
  return middle;
}

void BuildCrateBreak(Object& root) {
  // Half of 0.9 is 0.45, the same height at which BuildCrate centres the collider.
  Object& middle = AddMiddle(root, kCrateSide / 2);
  ParticleSettings splinters = Debris("wood_chip", 22, 0.55f, 6);
  splinters.direction = kUp;
  splinters.coneAngle = 80;
  // Splinters start anywhere within the crate's volume, not from a single point.
  splinters.box = Vec3(kCrateSide);
  AddParticles(middle, splinters);
  ParticleSettings dust = Smoke(6, 0.9f, {0.75f, 0.63f, 0.48f, 0.6f});
  dust.coneAngle = 180;
  AddParticles(middle, dust);
  AddSound(root, "crate_break");
}

void BuildPickUpBurst(Object& root) {
  Object& middle = AddMiddle(root, kPickUpRadius);
  ParticleSettings stars = Debris("star", 14, 0.35f, 5);
  stars.direction = kUp;
  AddParticles(middle, stars);
  AddParticles(middle, Glint(3, {1, 0.95f, 0.7f, 1}));
  AddSound(root, "pick_up");
}

// Green motes rise round the player, past his eyes.
void BuildHealing(Object& root) {
  // The box is 1.2 tall about a middle at height 1, so motes appear between 0.4 and 1.6. With a
  // cone of 0 they go straight up, and the last colour has no opacity, so they fade out at the end
  // of their life.
  AddParticles(AddMiddle(root, 1), {.look = Glowing("spark"),
                                    .burst = 60,
                                    .life = {0.6f, 1.1f},
                                    .box = {4, 1.2f, 4},
                                    .speed = {0.8f, 1.8f},
                                    .direction = kUp,
                                    .coneAngle = 0,
                                    .size = {0.12f, 0.25f},
                                    .color = {0.4f, 1, 0.5f, 1},
                                    .colorOverLife = {kWhite, kWhite, {1, 1, 1, 0}}});
}

void BuildCrate(Object& root) {
  // The first section tunes what the crate holds, the second the dogs that it can release.
  const Yaml tuning = Tuning("crate"), dogs = Tuning("dogs");
  MakeTarget(root, ConstData::BarrelTag);
  auto& box = root.Add<BoxCollider>();
  box.size = Vec3(kCrateSide);
  // Raising the centre by half the side makes the box stand on the origin, from 0 to 0.9.
  box.center.y = kCrateSide / 2;
  root.Add<BlobShadow>().radius = kCrateSide;
  root.Add<CrateLook>();
  // A crate takes its look only once it starts, in view: every look is read with the level instead.
  for (const char* look : kLooks) LoadPropModel(look);

  auto& crate = root.Add<WoodenBox>();
  crate.goldCnt = tuning["gold"].Int();
  crate.hpAdd = tuning["health"].Int();
  crate.dogCnt = tuning["dogs"].Int();
  // In spite of its name, hp is filled from the dogs' section and not from the crate's, as are the
  // fields from moveSpeed to boomRadius.
  crate.hp = dogs["health"].Int();
  crate.moveSpeed = dogs["speed"].Float();
  crate.stayTm = dogs["wait_seconds"].Float();
  // The scatter entry is a pair, the nearest distance first and the farthest second.
  crate.minDistance = dogs["scatter"][0].Float();
  crate.maxDistance = dogs["scatter"][1].Float();
  crate.boomRadius = dogs["radius"].Float();
  // The drops are loaded while the crate is built, so they are at hand when it breaks. The pick-up
  // paths are the constants used for registering them below.
  crate.goldAddObj = Template::Load(kGoldDrop);
  crate.hpAddObj = Template::Load(kHealthPickUp);
  crate.pigHeadObj = Template::Load(kPigHeadPickUp);
  crate.destroyObj = Template::Load("Prefab/Effect/crateBreak");
}

// It turns in a halo just above its origin.
void BuildPickUp(Object& root, SceneItemType type, std::string_view model, Color halo) {
  MakeTarget(root, ConstData::SceneItemTag);
  auto& ball = root.Add<SphereCollider>();
  // With radius and centre height both 0.6, the sphere touches the origin and reaches up to 1.2.
  ball.radius = ball.center.y = kPickUpRadius;
  auto& item = root.Add<SceneItem>();
  item.curType = type;
  item.deadEffectObj = Template::Load("Prefab/Effect/pickUpBurst");

  // The halo and the model share the sphere's centre. The rotation is put on the model alone, so
  // the halo does not turn with it.
  Object& middle = AddMiddle(root, kPickUpRadius);
  auto& glow = middle.Add<SpriteRenderer>();
  glow.look = Glowing("glow");
  glow.size = Vec2(2.2f);
  glow.tint = halo;
  auto& spin = AddPropModel(middle, model).Add<framework::DoRotate>();
  // A full turn ends in the pose in which it began, so the loop shows no jump; at 2.5 seconds a
  // turn that is 144 degrees a second.
  spin.RotateV3 = {0, 360, 0};
  spin.time = 2.5f;
  spin.IsLoop = true;
}

}  // namespace

void RegisterCrates() {
  // The names given here end the "Prefab/Effect/" paths that the builders above load, so both must
  // change together.
  RegisterEffect("crateBreak", 1.2f, BuildCrateBreak);
  RegisterEffect("pickUpBurst", 1, BuildPickUpBurst);
  RegisterEffect("hpAddEffect", 1.2f, BuildHealing);
  Template::Register("Props/crate", BuildCrate);
  Template::Register(kHealthPickUp, [](Object& root) {
    BuildPickUp(root, SceneItemType::Hp, "pickup_health", {0.4f, 1, 0.5f, 0.7f});
  });
  Template::Register(kPigHeadPickUp, [](Object& root) {
    // The pig head alone gets a rigid body, so physics can move it, and its rotation is held to
    // keep it from tumbling.
    root.Add<RigidBody>().holdRotation = true;
    BuildPickUp(root, SceneItemType::PigHead, "pickup_pig_head", {1, 0.55f, 0.75f, 0.7f});
  });
}

}  // namespace content::props
