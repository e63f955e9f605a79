/*
 * Assembles the templates of two clowns that share most of their setup. Each builder wraps the
 * root in a Figure, adds its own clown component and passes both to DressClown, which fills the
 * common fields, the animation graph and the first attack. What differs comes afterwards: a ball
 * for one, a fan of swords for the other. That order matters, because DressClown assigns the whole
 * attack list and would drop anything added before it.
 */
#include "content/effects/particles.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/figure.h"
#include "content/enemies/special_enemies.h"
#include "data/config_records.h"
#include "enemies/attacks/show_skill_effect.h"
#include "enemies/clowns/clown_behaviours.h"
#include "enemies/clowns/clown_enemy.h"
#include "enemies/clowns/clown_enemy_k.h"
#include "engine/assets/model.h"

namespace content {

using namespace enemies;
using namespace engine;

namespace {

// The single throw starts here, and so does the middle sword of the fan.
const Vec3 kThrowingHand{0.3f, 1.9f, 0.7f};

void AddClownStates(StateGraph& graph, const Figure& figure, const Clown& clown) {
  // Scales the running clip to the configured speed: a row speed of 6 with a clip made for 4 plays
  // it at 1.5 times its rate, so the feet keep up with the ground.
  const float pace = clown.Row().runSpeed / figure.facts["run_speed"].Float();
  const auto in = [](StateGraph::Builder state, EnemyState when) { return state.When(Enemy::StateI, when); };
  in(graph.Add("Idle0"), EnemyState::待机).Loop().With<AnimationEnemyIdle>();
  in(graph.Add("Run0"), EnemyState::跑步).Loop().Speed(pace).With<AnimationEnemyRun>();
  in(graph.AddVariants("Attack", figure.Variants("Attack")), EnemyState::攻击)
      .ChosenBy("AttackI")
      .With<AnimationClownEnemyAttack>();
  in(graph.Add("Provoke0"), EnemyState::挑衅).With<AnimationEnemyProvaction>();
  in(graph.Add("GetHead"), EnemyState::接头).With<AnimationClownEnemyGetHead>();
  in(graph.Add("Dead0"), EnemyState::死亡).With<AnimationEnemyDead>();
  // Unlike the states above, this one and the skill parts have no StateI condition, so a change of
  // StateI alone does not lead to them.
  graph.Add("Hurt0").With<AnimationClownEnemyHurt>();
  for (const char* part : {"SkillPre", "SkillMiddle", "SkillEnd"}) {
    // A figure without these clips simply gets no skill states.
    if (!figure.HasClip(part)) continue;
    auto state = graph.Add(part).With<AnimationClownEnemySkill>();
    // Only the looping parts follow the running pace; the others keep the timing of their clips.
    if (figure.facts["clips"][part]["loops"].As<bool>()) state.Loop().Speed(pace);
  }
}

void DressClown(const Figure& figure, Clown& clown, EnemyType type, MonsterId monster) {
  // Type and id must be set before DressEnemy, which picks the role from the first and decides on
  // a death cry from the second.
  clown.monsterType = type;
  clown.curMonsterId = monster;
  clown.isBoss = true;
  DressEnemy(figure, clown, figure.name);
  clown.FirstHead = figure.Node("head");
  clown.SecondHead = figure.Node("second_head");
  // A copy of the list as it stands now: children given to the model later are not in it. The
  // shadow is appended separately.
  clown.bodyTfs = figure.model.Children();
  clown.bodyTfs.push_back(figure.shadow);
  clown.clownEnemyHideEffectObj = Template::Load(kClownPuff);
  clown.clownEnemyBoxObj = Template::Load(kClownBox);
  clown.animator = figure.Animate([&](StateGraph& graph) { AddClownStates(graph, figure, clown); });
  clown.Attacks = {AddThrow(figure, "Attack0", Template::Load(kSword), kThrowingHand)};
}

void BuildClownJ(Object& root) {
  const Figure figure(root, "clown_j");
  auto& clown = root.Add<ClownEnemy>();
  DressClown(figure, clown, EnemyType::小丑怪J, MonsterId::小丑怪J);
  clown.hideTm = SpecialTuning("clown_j")["hide"].Float();
  clown.enemyBallObj = Template::Load(kClownBall);
  clown.enemyBallTf = AddModel(figure.Node("ball_point"), "models/props/clown_ball.glb");
  effects::AddSound(*clown.enemyBallTf, "clown_j_laugh");
}

constexpr int kFanSwords = 3;
constexpr float kFanStagger = 0.15f;  // seconds from one sword of the fan to the next

void FillFanOfSwords(Object& step) {
  constexpr float kGap = 1.2f;  // metres
  auto& fan = step.Add<ShowSkillEffect>();
  for (int sword = 0; sword < kFanSwords; ++sword) {
    const auto place = static_cast<float>(sword);
    // The three swords leave after 0, 0.15 and 0.3 s, at -1.2, 0 and 1.2 m to the side. The 1 in
    // the offset is the middle index of three, so it has to change along with kFanSwords.
    fan.spawns.push_back({.EffectNeedShows = {{.Obj = Template::Load(kSword)}},
                          .delayTime = place * kFanStagger,
                          .addPointLocalV3 = kThrowingHand + kRight * (place - 1) * kGap});
  }
  effects::AddSound(step, "clown_k_laugh");
}

// The fan's step stays shown until its last sword has left, for hiding it would hold that sword back.
void HoldTheFan(const Figure& figure, NormalSkill& fan, const std::string& clip) {
  constexpr float kSpare = 0.1f;  // seconds
  const float seconds = figure.facts["clips"][clip]["seconds"].Float();
  const float lastThrow = kFanStagger * (kFanSwords - 1) + kSpare;
  NormalSkill::SkillStep& step = fan.SkillSteps.at(0);
  // Step times are fractions of the clip. The last throw needs 0.15 * 2 + 0.1 = 0.4 s, so in a 2 s
  // clip a step that starts at 0.4 is hidden no earlier than 0.6. A later time already set is
  // kept.
  step.HideWithAnim = std::max(step.HideWithAnim, step.StartWithAnim + lastThrow / seconds);
}

// His copies are made from the same template, so that nothing gives him away.
void BuildClownK(Object& root) {
  const Figure figure(root, "clown_k");
  auto& clown = root.Add<ClownEnemyK>();
  DressClown(figure, clown, EnemyType::小丑怪K, MonsterId::小丑怪K);
  // Must be the path under which RegisterClowns registers this very builder.
  clown.fakeClownEnemyK = Template::Load("Enemies/clown_k");
  NormalSkill& fan = AddSequence(figure, "Attack1", FillFanOfSwords);
  HoldTheFan(figure, fan, "Attack1");
  // Lands at index 1, behind the throw from DressClown, in line with its clip Attack1.
  clown.Attacks.push_back(fan);
}

}  // namespace

void RegisterClowns() {
  Template::Register("Enemies/clown_j", BuildClownJ);
  Template::Register("Enemies/clown_k", BuildClownK);
}

}  // namespace content
