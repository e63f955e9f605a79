/*
 * Builds the strongman, a boss with a state graph of his own in place of the common one.
 * BuildStrongman marks him as a boss and tunes him from YAML before it dresses him, then adds the
 * states, a single smash and the march. The smash is a hidden sequence over Attack0, so the clip's
 * blow decides when it strikes.
 */
#include "content/effects/particles.h"
#include "content/enemies/figure.h"
#include "content/enemies/special_enemies.h"
#include "enemies/bosses/boss0.h"
#include "enemies/bosses/boss_behaviours.h"
#include "enemies/bosses/boss_march.h"

namespace content {

using namespace effects;
using namespace enemies;
using namespace engine;

namespace {

constexpr float kStridePace = 0.86f;  // his running clip, slowed to the 2 m/s of his paths
constexpr float kSwingPace = 0.75f;   // the wind-up is the time to shoot him

// State and clip are named apart because they can differ: Walk0 plays the clip Run0. The paces are
// constants here, where AddEnemyStates would work them out from the enemy's row.
void AddStates(StateGraph& graph, const Figure& figure) {
  const auto in = [&](const std::string& state, const char* clip, EnemyState when) {
    return graph.Add(state, clip).When(Enemy::StateI, when);
  };
  in("Idle0", "Idle0", EnemyState::待机).Loop().With<AnimationEnemyIdle>();
  in("Come0", "Come0", EnemyState::出场).With<AnimationEnemyComeInState>();
  in("Walk0", "Run0", EnemyState::行走).Loop().Speed(kStridePace).With<AnimationEnemyWalk>();
  in("Attack0", "Attack0", EnemyState::攻击).Speed(kSwingPace).With<AnimationEnemyAttack>();
  in("Provoke0", "Provoke0", EnemyState::挑衅).With<AnimationEnemyProvaction>();
  in("Dead0", "Dead0", EnemyState::死亡).With<AnimationEnemyDead>();
  // The hurts have no condition on StateI. There are as many as the figure has clips, while
  // AddHurts in the common graph makes seven by repeating them.
  graph.AddVariants("Hurt", figure.Variants("Hurt")).With<AnimationBossHurt>();
}

void Tune(BossEnemy& boss, const Yaml& tuning) {
  boss.attackRadius = tuning["attack_radius"].Float();
  boss.attackStayTm = tuning["attack_stay"].Float();
  boss.attackProvactionWaitTm = tuning["attack_taunt_interval"].Float();
  boss.hurtStayTm = tuning["hurt_stay"].Float();
  boss.hurtProvactionWaitTm = tuning["hurt_taunt_interval"].Float();
  boss.setPlayerHurtStayTm = tuning["player_hold"].Float();
  boss.shieldAddSpeed = tuning["shield_regrowth"].Float();
  boss.hpDropHurt = tuning["segment"].Float();
  // A segment of 0 or less is reported against its YAML entry while the boss is being built,
  // before any fight can use it.
  if (boss.hpDropHurt <= 0) tuning["segment"].Fail("it must be above 0");
  boss.isVoilent = tuning["violent"].As<bool>();
  boss.violentSpeedAdd = tuning["violent_speed"].Float();
  boss.voilentHurtTmReduce = tuning["violent_hurt_stay"].Float();
  boss.violentDamageAdd = tuning["violent_damage"].Float();
}

void FillSmash(Object& step) {
  step.Add<DistanceAttack>();
  // The impact is a child of the step, so its dust and sound come with the strike when the step is
  // shown, 1.7 ahead of him and just above the ground.
  Object& impact = step.AddChild("impact");
  impact.SetLocalPose({0, 0.1f, 1.7f}, Euler({-90, 0, 0}), kOne);
  AddParticles(impact, Debris("stone_chip", 16, 0.16f, 6));
  AddParticles(impact, Smoke(6, 1.1f, Rgb(0x9a8f80)));
  AddSound(impact, "stomp");
}

void BuildStrongman(Object& root) {
  const Figure figure(root, "strongman");
  auto& boss = root.Add<Boss0>();
  boss.monsterType = EnemyType::Boss;
  boss.curMonsterId = MonsterId::Boss;
  boss.isBoss = true;
  Tune(boss, SpecialTuning("strongman"));
  DressEnemy(figure, boss, "strongman");
  boss.animator = figure.Animate([&](StateGraph& graph) { AddStates(graph, figure); });
  boss.Attacks = {AddSequence(figure, "Attack0", FillSmash)};
  root.Add<BossMarch>();
}

}  // namespace

void RegisterStrongman() { Template::Register("Enemies/strongman", BuildStrongman); }

}  // namespace content
