/*
 * Turns a named model and its YAML facts into the body of a role. The constructor loads both;
 * AddHitShapes then hangs tagged colliders on the bones, and HitShapes finds them by tag only
 * after that. Animate attaches a state machine whose graph is kept by figure name and shared. The
 * free functions at the end add navigation and hidden attack sequences, timed by the blow that the
 * facts give for a clip.
 */
#include "content/enemies/figure.h"

#include <fmt/format.h>

#include <map>

#include "battle/props/trap_prop.h"
#include "data/const_data.h"
#include "enemies/attacks/show_skill_effect.h"
#include "enemies/helpers.h"
#include "engine/assets/model.h"
#include "engine/core/error.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"

namespace content {

using namespace enemies;
using namespace engine;

namespace {

// The meshes that a zone needs. On a figure without one, its limb counts as body.
const std::map<std::string, const char*> kZoneMeshes = {{"Head", "head"},        {"Helmet", "helmet"},
                                                        {"LeftArm", "left_arm"}, {"RightArm", "right_arm"},
                                                        {"LeftLeg", "left_leg"}, {"RightLeg", "right_leg"}};

struct FigureGraphs {
  std::map<std::string, std::shared_ptr<const StateGraph>> byName;
};

void AddCollider(Object& holder, const Yaml& shape) {
  holder.SetLocalPosition(shape["centre"].As<Vec3>());
  if (shape["shape"].Text() == "sphere") {
    holder.Add<SphereCollider>().radius = shape["radius"].Float();
    return;
  }
  auto& capsule = holder.Add<CapsuleCollider>();
  capsule.radius = shape["radius"].Float();
  capsule.height = shape["height"].Float();
  capsule.axis = shape["axis"].OneOf<Vec3>({{"x", kRight}, {"y", kUp}, {"z", kForward}});
}

}  // namespace

// The initialisers run in the order the members are declared. `figureName` is moved into `name`,
// and `file` and `facts` are built from `name`, so they must stay behind it; `model` in turn needs
// `file`.
Figure::Figure(Object& root, std::string figureName)
    : root(root),
      name(std::move(figureName)),
      file(fmt::format("models/figures/{}.glb", name)),
      facts(Yaml::Load(fmt::format("models/figures/{}.yaml", name))),
      model(AddModel(root, file)),
      shadow(root.AddChild("shadowTf")) {
  for (const char* extra : {"helmet", "pig_head", "second_head"}) Hide(Find(extra));
  shadow.Add<BlobShadow>();
}

Object& Figure::Node(std::string_view node) const {
  Object* found = Find(node);
  if (!found) throw Error("{} has no node {}", file, node);
  return *found;
}

// Stops at the first gap: with Attack0, Attack1 and Attack3 it returns 2, and with no Attack0 it
// returns 0.
int Figure::Variants(const std::string& stem) const {
  int count = 0;
  while (HasClip(stem + std::to_string(count))) ++count;
  return count;
}

float Figure::Blow(const std::string& clip) const { return facts["clips"][clip]["blow"].Float(); }

void Figure::AddHitShapes() const {
  root.SetLayerWithChildren(data::ConstData::EnemyLayer);
  root.GetOrAdd<RigidBody>().isKinematic = true;
  for (const Yaml& shape : facts["hit_shapes"].Items()) {
    const auto zone = kZoneMeshes.find(shape["zone"].Text());
    Object& holder = Node(shape["bone"].Text()).AddChild("hitShape");
    AddCollider(holder, shape);
    if (zone != kZoneMeshes.end() && Find(zone->second)) holder.tag = zone->first;
    // The aim assist, the lock-on and the side hints all need a ray to this point to strike the figure.
    if (shape["zone"].Text() == data::ConstData::HeadTag) Node("head_point").SetPosition(holder.Position());
    // The tag is given only where the helmet mesh was found, so Find has a result here. From now
    // on the shape goes with the helmet node and not with the bone.
    if (holder.tag == data::ConstData::HelmetTag) holder.SetParent(Find("helmet"));
  }
}

void Figure::AddEnemyMarks() const {
  // Route points know it by the first of these and traps by the second. Both are too thin to stop shots.
  root.tag = "Enemy";
  root.Add<SphereCollider>().radius = 0.1f;
  Object& trapTarget = root.AddChild("trapTarget");
  trapTarget.tag = battle::kTrapTargetTag;
  trapTarget.Add<CapsuleCollider>().Span(kZero, kUp * 1.3f, 0.01f);
}

std::vector<Ref<Collider>> Figure::HitShapes(std::string_view tag) const {
  auto shapes = model.GetAllInChildren<Collider>(Among::kAll);
  std::erase_if(shapes, [tag](const Ref<Collider>& shape) { return shape->object().tag != tag; });
  return shapes;
}

// `byName[name]` makes an empty entry on the first call for a name, and the reference lets the
// finished graph be stored in it. What `design` reads from the first enemy, such as its walking
// speed, therefore holds for later figures of that name too.
StateMachine& Figure::Animate(const std::function<void(StateGraph&)>& design) const {
  auto& shared = Service<FigureGraphs>().byName[name];
  if (!shared) {
    auto graph = std::make_shared<StateGraph>(file, LoadModel(file)->clips);
    design(*graph);
    // Stored only once `design` is through: if it throws, the entry stays empty and the next
    // figure builds the graph afresh.
    shared = graph;
  }
  auto& machine = model.Add<StateMachine>();
  machine.graph = shared;
  return machine;
}

Object& AddHidden(Object& parent, std::string name) {
  Object& child = parent.AddChild(std::move(name));
  child.SetActive(false);
  return child;
}

void AddAgent(const Figure& figure, float radius) {
  auto& agent = figure.root.Add<NavAgent>();
  agent.radius = radius;
  auto& obstacle = figure.root.Add<NavObstacle>();
  obstacle.radius = radius;
  obstacle.SetEnabled(false);
}

// `fillStep` runs before this returns, so a builder may capture its caller's locals by reference,
// as AddThrow does.
NormalSkill& AddSequence(const Figure& figure, const std::string& clip, const Template::Builder& fillStep) {
  Object& holder = AddHidden(figure.root, clip);
  Object& step = AddHidden(holder, "step");
  fillStep(step);

  auto& sequence = holder.Add<NormalSkill>();
  const float blow = figure.Blow(clip);
  // Both times are fractions of the clip: a blow at 0.4 shows the step at 0.4 and hides it at
  // 0.55.
  sequence.SkillSteps = {{.StartWithAnim = blow, .HideWithAnim = blow + 0.15f, .skillStepTF = step}};
  return sequence;
}

NormalSkill& AddStrike(const Figure& figure, const std::string& clip, SelfType owner) {
  return AddSequence(figure, clip, [owner](Object& step) { step.Add<DistanceAttack>().selfType = owner; });
}

NormalSkill& AddThrow(const Figure& figure, const std::string& clip, const Template& projectile, Vec3 from) {
  return AddSequence(figure, clip, [&](Object& step) {
    step.Add<ShowSkillEffect>().spawns = {
        {.EffectNeedShows = {{.Obj = projectile}}, .addPointLocalV3 = from, .isChangeRotate = true}};
  });
}

}  // namespace content
