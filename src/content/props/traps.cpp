// The electric tower and the windmill.
#include "battle/props/electric_tower.h"
#include "battle/props/windmill.h"
#include "content/effects/particles.h"
#include "content/props/parts.h"
#include "data/const_data.h"
#include "engine/animation/state_machine.h"
#include "engine/assets/model.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"

namespace content::props {

using namespace battle;
using namespace engine;
using data::ConstData;

namespace {

// Finds a part of a model by name and sets whether it shows. A missing node throws at once, naming
// the model, so a renamed part is noticed when the prop is built and not when it is first used.
Object& Node(Object& model, const std::string& name, bool isShown = true) {
  Object* node = model.FindDescendant(name);
  if (!node) throw Error("{}: has no node {}", model.name, name);
  node->SetActive(isShown);
  return *node;
}

Object& AddBox(Object& root, std::string name, Vec3 position, Vec3 size) {
  Object& part = root.AddChild(std::move(name));
  part.SetLocalPosition(position);
  part.Add<BoxCollider>().size = size;
  return part;
}

// Builds the field between the towers and takes over the model's lightning node.
Object& AddBarrier(Object& root, Object& lightning) {
  const Yaml tuning = Tuning("electric_tower");
  const Vec3 size{6, 3.6f, 0.8f};
  Object& barrier = AddBox(root, "ElectBarrier", kZero, size);
  // It starts inactive, which also keeps its children from showing until it is activated.
  barrier.SetActive(false);
  barrier.layer = ConstData::TriggerLayer;
  barrier.tag = ConstData::TowerBarrier;
  auto& volume = *barrier.Get<BoxCollider>();
  // The object stays at ground level and the box alone is raised: half of 3.6 is 1.8, so it spans
  // 0 to 3.6.
  volume.center.y = size.y / 2;
  // As a trigger it reports what enters it without blocking the way.
  volume.isTrigger = true;
  auto& damage = barrier.Add<ElectricDamage>();
  damage.TowerDamage = tuning["damage"].Float();
  damage.TowerTimes = tuning["seconds"].Float();

  // Under the barrier the lightning appears and vanishes with it, with no separate switching.
  lightning.SetParent(&barrier);
  const ModelPtr model = LoadModel("models/props/electric_tower.glb");
  // The clips come from the same file as the tower's model, so that file must contain one called
  // "Crackle".
  auto graph = std::make_shared<StateGraph>(model->path, model->clips);
  graph->Add("Crackle").Loop();
  barrier.Add<StateMachine>().graph = graph;
  effects::AddSound(barrier, "electric_shock");
  effects::AddLight(barrier, {.color = {0.6f, 1, 1.6f, 1}, .range = 12, .seconds = 0.6f});
  return barrier;
}

void BuildElectricTower(Object& root) {
  Object& model = AddPropModel(root, "electric_tower");
  auto& tower = root.Add<ElectricTower>();
  // The rings are numbered from 0 in the model, as LeftRing0 and RightRing0, and it needs
  // kRingCount of them on each side. They start hidden, while the green points further down start
  // visible.
  for (int ring = 0; ring < ElectricTower::kRingCount; ++ring) {
    tower.leftTower[ring] = Node(model, "LeftRing" + std::to_string(ring), false);
    tower.rightTower[ring] = Node(model, "RightRing" + std::to_string(ring), false);
  }
  tower.towerleft = Node(model, "LeftLive", false);
  tower.towerRight = Node(model, "RightLive", false);
  tower.LeftTowerGreenPoint = Node(model, "LeftGreen");
  tower.RightTowerGreenPoint = Node(model, "RightGreen");
  tower.ElectBarrier = AddBarrier(root, Node(model, "Barrier"));

  // In front of the towers: beside them, the walls of a narrow street would hide it.
  const Vec3 modelled{4.3f, 1.4f, 0}, shift{-2.3f, 0, 1.1f};
  // The visible switch and its collider are moved by the same shift. The collider ends up at {2,
  // 1.4, 1.1}, so changing one without the other would leave shots hitting empty air.
  Node(model, "Switch").Translate(shift);
  MakeTarget(AddBox(root, "switch", modelled + shift, {1, 1.15f, 0.6f}), ConstData::ETower);
  // The masts stand at the ends of the barrier, which is 6 wide and so reaches from -3 to 3. A
  // height of 3.8 about 1.9 puts their feet on the ground.
  for (const float x : {-3.f, 3.f}) {
    MakeTarget(AddBox(root, "mast", {x, 1.9f, 0}, {0.7f, 3.8f, 0.7f}), ConstData::IronTag);
  }
}

void BuildWindmill(Object& root) {
  constexpr float kBladeReach = 2.7f;
  const Yaml tuning = Tuning("windmill");
  Object& model = AddPropModel(root, "windmill");
  MakeTarget(root, ConstData::Windmill);
  root.Add<CapsuleCollider>().Span({0, 0.5f, 0}, {0, 3.5f, 0}, 0.55f);
  root.Add<BlobShadow>().radius = 1.3f;
  auto& mill = root.Add<Windmill>();
  mill.time = tuning["seconds"].Float();
  mill.WindDamage = tuning["damage"].Float();
  mill.WindCD = tuning["cooling_seconds"].Float();
  // The mill starts with its green part showing and its red part hidden.
  mill.matergreen = Node(model, "Green");
  mill.materRed = Node(model, "Red", false);

  mill.Shanye = Node(model, "Blades");
  // The blades get a layer and tag of their own, so that contact with them can be told from a hit
  // on the mill's body.
  mill.Shanye->layer = ConstData::TriggerLayer;
  mill.Shanye->tag = ConstData::Fan;
  mill.Shanye->Add<Fengchedao>().fengche = mill;
  // Two capsules cross at the hub, each reaching 2.7 to both sides, and together cover the blades
  // in both directions.
  for (const Vec3& along : {kRight, kForward}) {
    auto& blade = mill.Shanye->Add<CapsuleCollider>();
    blade.Span(along * -kBladeReach, along * kBladeReach, 0.3f);
    blade.isTrigger = true;
    // The colliders start disabled, so the blades touch nothing until these are enabled.
    blade.SetEnabled(false);
  }
}

}  // namespace

void RegisterTraps() {
  Template::Register("Props/electric_tower", BuildElectricTower);
  Template::Register("Props/windmill", BuildWindmill);
}

}  // namespace content::props
