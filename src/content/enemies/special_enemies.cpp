/*
 * Builds the throwers, the crawler, the popup zombie and the dog ally, and registers them along
 * with the clowns and the strongman. A builder makes a Figure, adds the role's component, dresses
 * it, and then sets up its animator and attacks. Where an enemy's type and id are given, that
 * happens before Animate, because AddEnemyStates reads the enemy's row and type while it designs
 * the graph.
 */
#include "content/enemies/special_enemies.h"

#include "battle/props/oil_box.h"
#include "content/effects/particles.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/figure.h"
#include "enemies/attacks/show_skill_effect.h"
#include "enemies/crawl_enemy.h"
#include "enemies/dog_behaviours.h"
#include "enemies/mouse_zombie.h"
#include "enemies/ranged/barrel_throw.h"
#include "enemies/ranged/remote_enemy.h"

namespace content {

using namespace enemies;
using namespace engine;

namespace {

// Does what the two ranged enemies have in common. The animator and the attacks differ, so each
// caller must still set them.
RemoteEnemy& AddThrower(const Figure& figure, const std::string& voice) {
  auto& thrower = figure.root.Add<RemoteEnemy>();
  thrower.monsterType = EnemyType::远程怪;
  thrower.curMonsterId = MonsterId::远程怪;
  thrower.provactionCd = SpecialTuning("throwers")["taunt_interval"].Float();
  DressEnemy(figure, thrower, voice);
  AddAgent(figure);
  return thrower;
}

void BuildSpitter(Object& root) {
  const Figure figure(root, "spitter");
  RemoteEnemy& spitter = AddThrower(figure, "spitter");
  spitter.animator = figure.Animate([&](StateGraph& graph) { AddEnemyStates(graph, figure, spitter); });
  spitter.Attacks = {AddThrow(figure, "Attack0", Template::Load(kSpit), {0, 1.5f, 0.7f})};
}

// Prepares two kinds of throw. The first is tied to a real barrel that is put in the hands now;
// the later ones spawn the flying projectile, from 2.1 above the step and 0.6 ahead of it.
void FillBarrelThrow(Object& step, Object& hands) {
  const Template barrel = Template::Load("Props/carried_barrel");
  auto& lob = step.Add<BarrelThrow>();
  lob.firstThrow = AddHidden(step, "firstThrow");
  lob.firstThrow->Add<battle::SetOliBoxMove>().oilBox = barrel.Instantiate(&hands).Get<battle::OilBox>();
  lob.laterThrow = AddHidden(step, "laterThrow");
  lob.laterThrow->Add<ShowSkillEffect>().spawns = {
      {.EffectNeedShows = {{.Obj = Template::Load(kThrownBarrel)}}, .addPointLocalV3 = {0, 2.1f, 0.6f}}};
  // The spare hangs from the hands and not from the step, so it moves with them and is not hidden
  // along with the step.
  lob.spareBarrel = AddHidden(hands, "spareBarrel");
  barrel.Instantiate(lob.spareBarrel.Get());
}

void BuildBarrelThrower(Object& root) {
  const Figure figure(root, "barrel_thrower");
  RemoteEnemy& thrower = AddThrower(figure, "butcher");
  thrower.animator = figure.Animate([&](StateGraph& graph) {
    // The substitutes go in before the states that use them. They change the graph alone:
    // AddEnemyStates still asks the figure's facts which clips exist, so the facts must list
    // Idle0, Walk0 and the rest for their states to be made.
    for (const char* clip : {"Idle0", "Provoke0"}) graph.Substitute(clip, "CarryIdle");
    for (const char* clip : {"Walk0", "Walk1", "Walk2", "Run0", "Run1"}) graph.Substitute(clip, "CarryWalk");
    graph.Substitute("Attack0", "Throw");
    AddEnemyStates(graph, figure, thrower);
  });
  // The sequence is named after the real clip, since the blow is looked up under that name,
  // although the state that plays it is Attack0.
  thrower.Attacks = {AddSequence(figure, "Throw",
                                 [&](Object& step) { FillBarrelThrow(step, figure.Node("barrel_point")); })};
  thrower.Attacks[0]->SkillSteps[0].isAutoHide = false;  // his hands stay empty until the throw is over
}

void BuildCrawler(Object& root) {
  const Figure figure(root, "crawler");
  auto& crawler = root.Add<CrawlEnemy>();
  crawler.monsterType = EnemyType::爬行怪;
  crawler.curMonsterId = MonsterId::爬行怪;
  crawler.attackRadius = SpecialTuning("crawler")["attack_radius"].Float();
  DressEnemy(figure, crawler, "crawler");
  // Fetched after DressEnemy, which puts on the hit shapes and with them the rigid body.
  crawler.curRigidbody = root.Get<RigidBody>();
  crawler.curRigidbody->holdRotation = true;
  crawler.animator = figure.Animate([&](StateGraph& graph) { AddEnemyStates(graph, figure, crawler); });
  crawler.Attacks = {AddStrike(figure, "Attack0")};
}

void BuildPopupZombie(Object& root) {
  const Figure figure(root, "popup_zombie");
  auto& zombie = root.Add<MouseZombie>();
  DressEnemy(figure, zombie, "walker");
  zombie.animator = figure.Animate([&](StateGraph& graph) { AddEnemyStates(graph, figure, zombie); });

  Object& earth = root.AddChild("earth");
  // A pitch of -90 degrees turns the object's forward axis straight up, out of the ground.
  earth.SetLocalEuler({-90, 0, 0});
  effects::AddParticles(earth, effects::Debris("stone_chip", 12, 0.14f, 4));
  effects::AddParticles(earth, effects::Smoke(5, 0.9f, Rgb(0x7a6248)));
}

// The dog is no Enemy, so DressEnemy and AddEnemyStates do not serve it: its shadow, hit shapes
// and agent are set here by hand, and its states carry plain names with no condition on StateI.
void BuildGoodDog(Object& root) {
  const Figure figure(root, "good_dog");
  auto& dog = root.Add<GoodDog>();
  dog.curRoleType = RoleType::GoodDog;
  dog.shadowTf = figure.shadow;
  figure.AddHitShapes();  // on the enemy layer, though no enemy: shots reach it as they reach a role there
  root.Add<NavAgent>().radius = 0.25f;
  figure.Animate([](StateGraph& graph) {
    graph.Add("Idle").Loop();
    graph.Add("Run").Loop().Speed(1.3f);
    graph.Add("Come").Fade(0).With<AnimatorDogCome>();
    graph.Add("Attack").With<AnimatorDogAttack>();
    graph.Add("Provaction").With<AnimatorDogProvaction>();
    graph.Add("Dead").With<AnimatorDogDead>();
  });
  dog.Attacks = {AddStrike(figure, "Attack", SelfType::GoodDog)};
}

}  // namespace

void RegisterSpecialEnemies() {
  Template::Register("Enemies/spitter", BuildSpitter);
  Template::Register("Enemies/barrel_thrower", BuildBarrelThrower);
  Template::Register("Enemies/crawler", BuildCrawler);
  Template::Register("Enemies/popup_zombie", BuildPopupZombie);
  Template::Register("Prefab/Effect/dogObj", BuildGoodDog);
  RegisterClownProps();
  RegisterClowns();
  RegisterStrongman();
}

}  // namespace content
