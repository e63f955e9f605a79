// The state graph that the enemies' figures have in common.
#include "content/enemies/figure.h"
#include "data/config_records.h"
#include "enemies/state_behaviours.h"

namespace content {

using namespace enemies;
using namespace engine;
using enum EnemyState;

namespace {

constexpr int kHurtStates = 7;
constexpr const char* kCrawl = "Walk3";
constexpr float kFastestGait = 1.9f;  // times the clip's own pace: beyond it, sliding feet look better

class StateDesigner {
 public:
  StateDesigner(StateGraph& graph, const Figure& figure) : graph(graph), figure(figure) {}

  // `speed`, in metres a second, sets the pace of clips that travel.
  template <typename Behaviour>
  void AddVariants(const std::string& stem, EnemyState state, const char* parameter, float speed = 0) {
    const int count = figure.Variants(stem);
    if (count == 0) return;
    auto states = graph.AddVariants(stem, count);
    Describe<Behaviour>(states.ChosenBy(parameter), stem + "0", state, speed);
  }

  template <typename Behaviour>
  void Add(const std::string& clip, EnemyState state, float speed = 0) {
    if (figure.HasClip(clip)) Describe<Behaviour>(graph.Add(clip), clip, state, speed);
  }

  void AddHurts() {
    const int count = figure.Variants("Hurt");
    std::vector<std::string> clips(kHurtStates, "Idle0");  // for a figure that only a pig head can startle
    for (int i = 0; count > 0 && i < kHurtStates; ++i) clips[i] = "Hurt" + std::to_string(i % count);
    graph.AddVariants("Hurt", clips).Fade(0.05f).With<AnimationNormalEnemyHurt>();
  }

  // A walker that has lost a leg stays down: its crawl, sped up, is how it writhes.
  void AddLyingStates() {
    if (!figure.HasClip(kCrawl)) return;
    graph.Add(Enemy::kLyingHurt, kCrawl).Speed(2).With<AnimationNormalEnemyHurt>();
    auto shake = graph.Add("LyingShake", kCrawl).When(Enemy::StateI, 抖动).When(Enemy::kIsLying, true);
    shake.Loop().Speed(6).With<AnimationNormalEnemyShake>();
  }

 private:
  template <typename Behaviour>
  void Describe(StateGraph::Builder states, const std::string& clip, EnemyState state, float speed) {
    const Yaml facts = figure.facts["clips"][clip];
    states.When(Enemy::StateI, state).With<Behaviour>();
    if (facts.Get("loops", false)) states.Loop();
    if (speed > 0 && facts.Has("speed")) states.Speed(std::min(speed / facts["speed"].Float(), kFastestGait));
  }

  StateGraph& graph;
  const Figure& figure;
};

}  // namespace

void AddEnemyStates(StateGraph& graph, const Figure& figure, const Enemy& enemy) {
  const data::Monster_Data& row = enemy.Row();
  StateDesigner states(graph, figure);
  states.AddVariants<AnimationEnemyIdle>("Idle", 待机, "IdleI");
  states.AddVariants<AnimationEnemyWalk>("Walk", 行走, "WalkI", row.walkSpeed);
  states.AddVariants<AnimationEnemyRun>("Run", 跑步, "RunI", row.runSpeed);
  states.AddVariants<AnimationEnemyAttack>("Attack", 攻击, "AttackI");
  states.AddVariants<AnimationEnemyDead>("Dead", 死亡, "DeadI");
  states.AddVariants<AnimationEnemyWakeUp>("WakeUp", 起身, "WakeUpI");
  states.AddVariants<AnimationEnemyProvaction>("Provoke", 挑衅, "ProvactionI");
  states.Add<AnimationEnemyRoll>("Roll", 翻滚, row.runSpeed);
  states.AddHurts();
  states.AddLyingStates();  // ahead of the upright shake, whose condition also holds

  if (enemy.isBoss) {
    states.AddVariants<AnimationEnemyComeInState>("Come", 出场, "ComeStateI");
  } else {
    states.AddVariants<AnimationEnemyComeState>("Come", 出场, "ComeStateI");
  }
  if (enemy.monsterType == EnemyType::爬行怪) {
    states.Add<AnimationCrawlEnemyShake>("Shake", 抖动);
  } else {
    states.Add<AnimationNormalEnemyShake>("Shake", 抖动);
  }
}

}  // namespace content
