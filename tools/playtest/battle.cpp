/*
 * Starts a battle from the menus, has a bot fight it, keeps a crowd round the player and measures
 * steps and frames, all by driving one session. The battle is read and changed through the game's
 * shared objects, such as the player, the level manager and the player state. Fight, KeepCrowd and
 * Bench fail at once when no battle is running, so EnterLevel has to come first; BattleState also
 * answers without one.
 */
#include "playtest/battle.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/flow/wave.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/pass_timer.h"
#include "framework/panels/ui_manager.h"
#include "framework/time_scale.h"
#include "hud/results/endless_level.h"
#include "playtest/bot.h"

namespace playtest {

using namespace battle;
using namespace engine;
using framework::EnumUIType;

namespace {

void NeedBattle() {
  if (!Player::instance) throw Failure("no battle is running");
}

// Empty while the fight goes on.
std::string Outcome() {
  if (framework::IsOpen(EnumUIType::WinPanel)) return "win";
  if (framework::IsOpen(EnumUIType::RelivePanel)) return "dead";
  if (framework::IsOpen(EnumUIType::LostPanel)) return "lost";
  // A wave break has no panel of its own to look for here, so it takes three signs together: the
  // level's kind, a paused game and the EndlessLevel object in the scene. A pause alone does not
  // end a fight.
  const bool isBreak = IsLevelKind(ChapterType::无尽关卡) && framework::TimeScale::GetCurIsPause() &&
                       Object::FindInScene<hud::EndlessLevel>();
  return isBreak ? "break" : "";
}

void SpawnWalker(RandomStream& random) {
  constexpr const char* kWalkers[] = {"Enemies/thin_walker", "Enemies/nurse", "Enemies/fat_butcher"};
  const Object& player = Player::instance->object();
  // Up to 50 degrees to either side of where the player faces and 6 to 12 units away. That spot
  // may lie off the walkable ground, so the nearest point of the navigation mesh is used instead.
  const Vec3 offset = AngleAxis(random.Range(-50.f, 50.f), kUp) * player.Forward() * random.Range(6.f, 12.f);
  const Vec3 position = Object::FindInScene<NavMesh>()->NearestPoint(player.Position() + offset);
  EnemyClass entry{.isAttackPlayer = true,
                   .enemyComeState = enemies::EnemyState::行走,
                   .isSpringEnemy = true,
                   .pathPointI = -1};
  const Template walker = Template::Load(kWalkers[random.Range(0, static_cast<int>(std::size(kWalkers)))]);
  walker.Instantiate(position, LookRotation(-offset)).Get<enemies::Enemy>()->SpawnInit(entry);
}

double Rounded(double value) { return std::round(value * 100) / 100; }

// Works on its own copy, so the caller's samples keep their order. The rank is rounded down: of
// 200 values a share of 0.99 gives 197.01, so index 197, and of 4 values a share of 0.5 gives
// index 1. There must be at least one value.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return Rounded(values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))]);
}

double ResidentMegabytes() {
  double size = 0, residentPages = 0;
  // The second number in statm counts resident pages, not bytes: 25600 pages of 4096 bytes come to
  // 100 MB.
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return Rounded(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

// Pass timing is on for this one draw only, so the draws that measure a whole frame do not pay for
// it.
FrameStatistics DrawTimingPasses(Session& session) {
  TimePasses(true);
  const FrameStatistics frame = session.Draw();
  TimePasses(false);
  return frame;
}

}  // namespace

void EnterLevel(Session& session, int index) {
  if (Player::instance) throw Failure("a battle is running already");
  const auto& table = LevelManager::instance->levelInfors;
  // A row without a chapter name counts as no level, just like an index past the end.
  if (index >= std::ssize(table) || table[index].chapterName.empty())
    throw Failure(fmt::format("there is no level {}", index));

  framework::UIManager::mInstance().CloseUIAll();
  data::DataManager& state = data::PlayerState();
  state.uiPanels = {EnumUIType::PanelMain, EnumUIType::ChoiceLevelPanel};
  state.awardgoldNum = table[index].reward.gold;
  state.awarddiamondNum = table[index].reward.diamonds;
  state.awardExp = table[index].reward.experience;
  state.awardClips = table[index].reward.chips;
  if (table[index].curType == ChapterType::金猪关卡) state.curPageNum = std::max(state.curPageNum, 1);
  state.curSelectChapterI = index;
  LevelManager::instance->loadGameLevel(index);
  // The player object may exist before its health is set, so the battle counts as begun only once
  // its maximum is above zero.
  if (!session.WaitFor([] { return Player::instance && Player::instance->HP > 0; }))
    throw Failure("the battle did not begin");
}

Json FightResult::AsJson() const {
  return {{"level", level}, {"result", result},  {"seconds", Rounded(seconds)},
          {"kills", kills}, {"hp", Rounded(hp)}, {"hp_max", Rounded(hpMax)}};
}

FightResult Fight(Session& session, float seconds) {
  NeedBattle();
  // Unscaled time, so that slow motion in the game does not stretch the limit.
  const double start = Time::UnscaledNow();
  {
    // The bot lives only in this block: its destructor lifts both of its fingers, so no button is
    // still held down while the session settles below.
    Bot bot(session.Random());
    while (Outcome().empty() && Time::UnscaledNow() - start < seconds) {
      bot.Play();
      session.Step();
    }
  }
  const data::DataManager& state = data::PlayerState();
  // Taken before the settling wait, because the game steps on during it and could change these
  // values. An empty outcome here means that the time ran out.
  const FightResult result{.level = state.curSelectChapterI,
                           .result = Outcome().empty() ? "timeout" : Outcome(),
                           .seconds = static_cast<float>(Time::UnscaledNow() - start),
                           .kills = state.HeadKillNum + state.nomoreKillNum,
                           .hp = Player::instance->curHp,
                           .hpMax = Player::instance->HP};
  session.Wait(Session::kSettleTime);
  return result;
}

void KeepCrowd(Session& session, int walkers) {
  NeedBattle();
  session.BeforeEachStep([&random = session.Random(), player = Player::instance, walkers] {
    if (!player) return;
    // Set again before each step, so a change made by the battle lasts one step at most.
    player->isInvincible = true;
    const auto isWalker = [](const auto& enemy) {
      return enemy && !enemy->isWillDead && enemy->monsterType == enemies::EnemyType::普通怪;
    };
    // Walkers that are about to die and enemies of other kinds are not counted. The living are
    // counted once and the loop counts on from there: with 5 wanted and 3 alive it spawns two.
    for (auto alive = std::ranges::count_if(LevelManager::instance->LevelEnemys, isWalker); alive < walkers;
         ++alive) {
      SpawnWalker(random);
    }
  });
}

Json BattleState() {
  // Indexed by the state's number, so the names must follow the order of GameState and cover all
  // of it.
  constexpr const char* kStates[] = {"Logic", "ChooseGun", "Pause", "GameRun", "Loading", "Win", "Failed"};
  const GameState state = GameManager::instance ? GameManager::instance->gamestate : GameState::Logic;
  const Ref<Player> player = Player::instance;
  return {{"gameState", kStates[static_cast<int>(state)]},
          {"level", data::DataManager::Instance ? data::PlayerState().curSelectChapterI : 0},
          {"pauses", framework::TimeScale::pauseNum()},
          {"hp", player ? Rounded(player->curHp) : 0},
          {"enemies", player ? LevelManager::instance->LevelEnemys.size() : 0}};
}

// Each step is drawn twice: once as the game would, for the frame's time, and once more with the
// pipeline drained round each pass, for the passes' times. A pass's median is of the frames it drew in.
Json Bench(Session& session, float seconds) {
  NeedBattle();
  using Watch = std::chrono::steady_clock;
  std::vector<double> stepMs, frameMs, triangles, draws;
  std::map<std::string, std::vector<double>, std::less<>> passMs;
  Bot bot(session.Random());
  // Done before the clock starts, so that this one-time work does not show up in the first frame's
  // time.
  session.Draw();  // opens the window and uploads the scene
  const double end = Time::UnscaledNow() + seconds;
  // The body runs at least once, even for zero seconds, because Percentile cannot take an empty
  // list.
  do {
    bot.Play();
    const auto start = Watch::now();
    // Both times run from the same start, after the bot has made its move: a step of 4 ms and a
    // draw of 6 ms are noted as 4 and 10.
    const auto elapsedMs = [start] {
      return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
    };
    session.Step();
    stepMs.push_back(elapsedMs());
    const FrameStatistics frame = session.Draw();
    frameMs.push_back(elapsedMs());
    triangles.push_back(frame.triangles);
    draws.push_back(frame.draws);
    // The second draw comes after both times are noted, so its cost stays out of them.
    for (const auto& [pass, ms] : DrawTimingPasses(session).passMs) passMs[pass].push_back(ms);
  } while (Time::UnscaledNow() < end);

  Json passes = Json::object();
  for (const auto& [pass, ms] : passMs) passes[pass] = Percentile(ms, 0.5);
  return {{"step_ms", Percentile(stepMs, 0.5)},
          {"step_p99_ms", Percentile(stepMs, 0.99)},
          {"frame_ms", Percentile(frameMs, 0.5)},
          {"frame_p99_ms", Percentile(frameMs, 0.99)},
          {"triangles", static_cast<int>(Percentile(triangles, 0.5))},
          {"triangles_max", static_cast<int>(Percentile(triangles, 1))},
          {"draws_max", static_cast<int>(Percentile(draws, 1))},
          {"rss_mb", ResidentMegabytes()},
          {"passes", passes}};
}

}  // namespace playtest
