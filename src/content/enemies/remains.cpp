/*
 * Makes loose body parts from a figure's remains model in two ways: a burst of five pieces,
 * registered as a template under RemainsPath, and a single part that leaves a figure still
 * standing. Both go through AddPiece, which gives a part its mesh, box and bleeding.
 */
#include "content/enemies/remains.h"

#include <fmt/format.h>

#include "content/effects/particles.h"
#include "content/enemies/blood.h"
#include "data/const_data.h"
#include "enemies/effects/bomm_enemy.h"
#include "enemies/effects/severable.h"
#include "engine/assets/files.h"
#include "engine/assets/model.h"
#include "engine/render/mesh_renderer.h"
#include "framework/effects/life_timers.h"

namespace content {

using namespace enemies;
using namespace engine;

namespace {

constexpr float kLife = 3;            // seconds
constexpr float kChestHeight = 1.3f;  // the remains appear at the chest

std::string ModelOf(const std::string& figure) {
  return fmt::format("models/figures/remains_{}.glb", figure);
}

// It lands on the scenery and trails blood, and shots pass through it.
Object& AddPiece(Object& holder, const std::string& figure, std::string_view part) {
  holder.layer = data::ConstData::TriggerLayer;
  const Object& mesh = AddModelNode(holder, ModelOf(figure), part);
  holder.Add<BoxCollider>().size = mesh.Get<MeshRenderer>()->mesh->bounds.Size() * 0.7f;
  AddBleeding(holder, kUp, 0.8f).SetActive(true);
  return holder;
}

void BuildRemains(Object& root, const std::string& figure) {
  const auto piece = [&](const char* part, Vec3 push) {
    Object& holder = AddPiece(root.AddChild(part), figure, part);
    // The root is placed at chest height, so that height is taken off again: a part at 1.5 in the
    // model goes 0.2 above the root. Without this the pieces would appear 1.3 too high.
    holder.SetLocalPosition(LoadModel(ModelOf(figure))->Node(part).position - kUp * kChestHeight);
    return BommEnemy::Piece{holder, push};
  };
  auto& remains = root.Add<BommEnemy>();
  remains.head = piece("head", {20, 330, 20});
  remains.leftArm = piece("left_arm", {-150, 260, 70});
  remains.rightArm = piece("right_arm", {150, 240, -70});
  remains.leftLeg = piece("left_leg", {-60, 230, -130});
  remains.rightLeg = piece("right_leg", {60, 270, 130});
  remains.addboomforce = 40;
  remains.boomPosition = root.AddChild("boomPosition");

  remains.lizibaozha = root.AddChild("lizibaozha");
  AddBloodSplash(*remains.lizibaozha, 2.2f, 40);
  effects::AddSound(root, "body_burst");
  // The burst comes from a pool, so it is hidden for reuse, while a severed piece is destroyed.
  root.Add<framework::AutoHide>().life = kLife;
}

}  // namespace

std::string RemainsPath(const std::string& figure) { return "Prefab/Enemy/remains_" + figure; }

void RegisterRemains(const std::string& figure) {
  Template::Register(RemainsPath(figure), [figure](Object& root) { BuildRemains(root, figure); });
}

// Does nothing for a figure without a remains model. Otherwise `part` and `bone` must both be
// nodes of the figure, or Node throws.
void MakeSeverable(const Figure& figure, const std::string& part, std::string_view bone) {
  if (!AssetExists(ModelOf(figure.name))) return;
  auto& severable = figure.Node(part).Add<Severable>();
  severable.bone = figure.Node(bone);
  // The builder can run long after the figure is gone, so it holds copies of the two names and no
  // reference to the figure.
  severable.piece = Template(part, [name = figure.name, part](Object& root) {
    AddPiece(root, name, part).Add<RigidBody>();
    root.Add<framework::autoDestroy>().life = kLife;
  });
}

}  // namespace content
