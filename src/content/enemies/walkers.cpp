/*
 * Builds the three walkers and the hostile dog, which share one builder and differ by name, id and
 * a few tuning values. BuildWalker dresses the figure first, then adds the loose parts, the states
 * and the strikes. RegisterWalkers also registers the effects and projectiles that other enemies
 * load by name.
 */
#include "content/enemies/walkers.h"

#include "content/enemies/blood.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/figure.h"
#include "content/enemies/remains.h"
#include "data/config_records.h"
#include "data/const_data.h"
#include "enemies/effects/monster_helmet.h"
#include "enemies/normal_enemy.h"

namespace content {

using namespace enemies;
using namespace engine;
using data::ConstData;

namespace {

// `mesh` is the part that comes off, `zone` the tag of its hit shapes, `stump` the node that
// bleeds and `middle` the bone the loose piece starts from. The hit shapes must be on already, or
// `colliders` would be empty; hence DressEnemy runs before AddLooseParts.
NormalEnemy::Limb AddLimb(const Figure& figure, const std::string& mesh, const char* zone, const char* stump,
                          const char* middle) {
  MakeSeverable(figure, mesh, middle);
  return {.Tf = figure.Node(mesh),
          .colliders = figure.HitShapes(zone),
          .brokenBlood = AddBleeding(figure.Node(stump), -kUp, 2),
          .weapon = nullptr};
}

void AddLooseParts(const Figure& figure, NormalEnemy& walker) {
  walker.leftArm = AddLimb(figure, "left_arm", ConstData::LeftArmTag, "upper_arm_l", "forearm_l");
  walker.rightArm = AddLimb(figure, "right_arm", ConstData::RightArmTag, "upper_arm_r", "forearm_r");
  walker.leftLeg = AddLimb(figure, "left_leg", ConstData::LeftLegTag, "thigh_l", "shin_l");
  walker.rightLeg = AddLimb(figure, "right_leg", ConstData::RightLegTag, "thigh_r", "shin_r");
  // Find gives null for a figure that carries no weapon. The helmet below goes through Node
  // instead, so a walker without one is an error.
  walker.rightArm.weapon = figure.Find("right_weapon");
  walker.helmetTf = figure.Node("helmet").Add<MonsterHelmet>().object();
  walker.limbBreakPrefab = Template::Load(kLimbBreak);
  walker.BoomenemyPartial = Template::Load(RemainsPath(figure.name));
}

void BuildWalker(Object& root, const std::string& name, MonsterId monster) {
  const Yaml tuning = Yaml::Load("tuning/walkers.yaml")[name];
  // Only these three keys are read below; a new tuning value must be added to this list too.
  tuning.AllowKeys({"voice", "reach", "girth"});
  const bool isDog = monster == MonsterId::BadDog;

  const Figure figure(root, name);
  auto& walker = root.Add<NormalEnemy>();
  walker.curMonsterId = monster;
  walker.monsterType = isDog ? EnemyType::BadDog : EnemyType::普通怪;
  walker.attackRadius = tuning["reach"].Float();
  walker.curMoveSpeed = walker.Row().walkSpeed;

  DressEnemy(figure, walker, tuning["voice"].Text());
  AddAgent(figure, tuning["girth"].Float());
  if (!isDog) AddLooseParts(figure, walker);
  walker.animator = figure.Animate([&](StateGraph& graph) { AddEnemyStates(graph, figure, walker); });
  // One strike for each clip, in order, so that Attacks[1] belongs to Attack1.
  for (int i = 0; i < figure.Variants("Attack"); ++i) {
    walker.Attacks.push_back(AddStrike(figure, "Attack" + std::to_string(i)));
  }
}

}  // namespace

void RegisterWalkers() {
  RegisterEnemyEffects();
  RegisterProjectiles();
  const std::pair<std::string, MonsterId> kinds[] = {{"thin_walker", MonsterId::瘦普通怪},
                                                     {"fat_butcher", MonsterId::胖普通怪},
                                                     {"nurse", MonsterId::女普通怪},
                                                     {"bad_dog", MonsterId::BadDog}};
  for (const auto& kind : kinds) {
    // The builder outlives the local array, so it captures `kind` by value.
    Template::Register("Enemies/" + kind.first,
                       [kind](Object& root) { BuildWalker(root, kind.first, kind.second); });
    // The dog gets no loose parts in BuildWalker, so nothing there loads remains for it.
    if (kind.second != MonsterId::BadDog) RegisterRemains(kind.first);
  }
}

}  // namespace content
