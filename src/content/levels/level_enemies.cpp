/*
 * Turns the enemy lines of a route point into waves of spawn entries. Each line opens a wave or
 * extends the last one, and each of its enemies gets an entry, which is then handed to the planner
 * that suits its gait and the keys of its line. The planners mark the places an enemy needs and
 * check as they go that it can walk there or be seen from the stop, so that a bad place is
 * reported against its own spot in the level file. AddChase relies on the mark that the boss's
 * entry leaves, so it must come after AddSpawner.
 */
#include "content/levels/level_enemies.h"

#include <fmt/format.h>

#include "battle/route/enemy_marks.h"
#include "content/levels/enemy_kinds.h"
#include "content/levels/enemy_paths.h"
#include "data/const_data.h"
#include "engine/physics/physics.h"

namespace content {

using namespace battle;
using namespace engine;
using enemies::EnemyState;

namespace {

constexpr std::string_view kLineKeys[] = {"at",  "after", "every",  "enter", "rest",  "level", "helmet",
                                          "key", "to",    "patrol", "path",  "pause", "speed"};

constexpr float kFirstWaveDelay = 0.3f;  // seconds
constexpr float kChaseWaveRest = 3;      // seconds between the waves of a boss chase
constexpr float kSpread = 1.1f;          // metres between enemies that share a point
constexpr float kThrowerAdvance = 3;     // metres
constexpr float kCrawlerReach = 3.4f;    // metres from the player at which a path ends
constexpr float kStrongmanReach = 3;
constexpr float kStrongmanSpeed = 2;  // metres a second
constexpr int kClownPoints = 5;
constexpr int kMostInALine = 100;  // enemies; the biggest shipped line has 40

// How an enemy first appears. The variant tells apart the entrances that share one state, such as
// "lying" and "buried".
struct Entrance {
  EnemyState state;
  int variant = 0;
};

// One enemy of a line, while its entry is being filled in.
struct Member {
  // The line and the kind are only referred to, so a Member must not outlive the call it is made
  // for.
  const Yaml& line;
  const EnemyKind& kind;
  int place;   // how many came before it from the same point
  int number;  // and from the whole line
  Yaml at;
};

Template TemplateOf(const EnemyKind& kind) {
  const Template enemy = Template::Load(fmt::format("Enemies/{}", kind.name));
  // Done while the level is being read, ahead of the first spawn.
  enemy.Preload();
  return enemy;
}

// The line's own level comes first, then the file's, then 1.
int MonsterLevel(const Site& site, const Yaml& line) { return line.Get("level", site.file.Get("level", 1)); }

// The line's enemies in the order in which they come: its kinds take turns.
std::vector<const EnemyKind*> ReadKinds(const Yaml& line) {
  // Pairs each enemy with its turn within its kind. For two nurses and three spitters the turns
  // are 0, 1 and 0, 1, 2, which sort into nurse, spitter, nurse, spitter, spitter.
  std::vector<std::pair<int, const EnemyKind*>> turns;
  for (const auto& [key, value] : line.Entries()) {
    if (std::ranges::count(kLineKeys, key) > 0) continue;
    const EnemyKind* kind = FindEnemyKind(key);
    // Whatever isn't a known key has to be a kind, so a misspelt key is reported, not ignored.
    if (!kind) value.Fail(fmt::format("\"{}\" is neither a kind of enemy nor a key of its line", key));
    const int count = value.Int();
    // The limit is on the whole line: after 70 enemies a count of 31 fails. Testing before the
    // loop keeps a huge count from filling the list.
    if (count < 0 || count > kMostInALine - std::ssize(turns)) {
      value.Fail(fmt::format("a line holds from 0 to {} enemies", kMostInALine));
    }
    for (int turn = 0; turn < count; ++turn) turns.emplace_back(turn, kind);
  }
  if (turns.empty()) line.Fail("the line has no enemies");
  // The sort must be stable, to keep the kinds of one turn in the order of the file.
  std::ranges::stable_sort(turns, {}, [](const auto& turn) { return turn.first; });
  const auto kinds = std::views::values(turns);
  return {kinds.begin(), kinds.end()};
}

Entrance ReadEntrance(const Member& member) {
  if (!member.line.Has("enter")) {
    // Unless told otherwise, dogs come running and the rest walk.
    return {member.kind.monster == enemies::MonsterId::BadDog ? EnemyState::跑步 : EnemyState::行走};
  }
  return member.line["enter"].OneOf<Entrance>({{"walk", {EnemyState::行走}},
                                               {"run", {EnemyState::跑步}},
                                               {"roll", {EnemyState::翻滚}},
                                               {"roar", {EnemyState::挑衅}},
                                               {"lying", {EnemyState::出场, 0}},
                                               {"prone", {EnemyState::出场, 1}},
                                               {"buried", {EnemyState::出场, 2}},
                                               {"feeding", {EnemyState::出场, 3}},
                                               {"asleep", {EnemyState::出场, 4}}});
}

// The nth of a spiral of ground points round `centre`, or the centre itself when a wall is between.
Vec3 Spread(const Site& site, Vec3 centre, int n) {
  constexpr float kGoldenAngle = 137.5f;
  const auto turns = static_cast<float>(n);
  // The distance grows with the root of n, which keeps the spacing even: number 0 is the centre
  // itself, number 1 is 1.1 metres out and number 4 is 2.2.
  const Vec3 offset = AngleAxis(kGoldenAngle * turns, kUp) * kRight * (kSpread * std::sqrt(turns));
  const Vec3 point = site.NearestGround(centre + offset);
  // The line runs half a metre above both points, so that the floor they stand on doesn't count as
  // a wall.
  return LineCast(centre + kUp / 2.f, point + kUp / 2.f, data::ConstData::GroundLayerMask) ? centre : point;
}

// Serves both patrols and clowns. Points are visited in the list's order, so they must be added in
// that order.
void AddPatrolPoint(Site& site, const Member& member, Vec3 position, EnemyClass& entry) {
  Object& point = site.Mark("PatrolPoint", position);
  point.Add<SnipeTurnPoint>().TurnIntervalTime = Site::Seconds(member.line, "pause", 2);
  entry.clownEnemyPathPoints.push_back(point);
}

void PlanPatrol(Site& site, const Member& member, Vec3 start, EnemyClass& entry) {
  const Yaml patrol = member.line["patrol"];
  if (Site::Each(patrol).size() < 2) patrol.Fail("a patrol needs two points or more");
  bool isEverSeen = false;
  for (const Yaml& point : patrol.Items()) {
    // Spread by the number within the line, so that enemies on the same patrol don't share their
    // points.
    const Vec3 position = Spread(site, site.OnGround(point), member.number);
    site.NeedWalk(point, start, position);
    // One visible point is enough, but each must be within walking reach.
    isEverSeen |= site.IsInSight(position);
    AddPatrolPoint(site, member, position, entry);
  }
  if (!isEverSeen) patrol.Fail("no point of the patrol can be seen from the stop");
}

void PlanThrow(Site& site, const Member& member, Vec3 start, EnemyClass& entry) {
  const bool isGiven = member.line.Has("to");
  // Without a "to" the thrower comes 3 metres from its start towards the stop.
  const Vec3 nearer = site.NearestGround(start + site.FacingStop(start) * kForward * kThrowerAdvance);
  const std::vector<Yaml> spots = isGiven ? Site::Each(member.line["to"]) : std::vector{member.at};
  const int count = static_cast<int>(spots.size());
  // The enemies of a line take the spots in turn: with 2 spots, number 5 gets the second and is
  // the third enemy there, so it stands at place 2 of the spiral. With no "to" the one entry is
  // the starting point, which then takes the blame for a failure.
  const Yaml& given = spots[member.number % count];
  const Vec3 spot = isGiven ? Spread(site, site.OnGround(given), member.number / count) : nearer;
  site.NeedWalk(given, start, spot);
  site.NeedSight(given, spot);
  entry.remoteEnemyTarget = site.Mark("ThrowingSpot", spot);
}

void PlanDance(Site& site, const Member& member, Vec3 start, EnemyClass& entry) {
  // Each point must be in sight of the stop. Walking isn't checked, since a clown goes straight
  // from point to point.
  const auto add = [&](const Yaml& blame, Vec3 position) {
    site.NeedSight(blame, position);
    AddPatrolPoint(site, member, position, entry);
  };
  if (member.line.Has("patrol")) {
    const Yaml patrol = member.line["patrol"];
    if (std::ssize(Site::Each(patrol)) < kClownPoints) patrol.Fail("a clown needs five points or more");
    for (const Yaml& point : patrol.Items()) add(point, site.OnGround(point));
    return;
  }
  for (int i = 0; i < kClownPoints; ++i) {
    // Five points on a circle of 3 metres round the start, 72 degrees apart, the first on the side
    // away from the stop.
    const Quat turn =
        site.FacingStop(start) * AngleAxis(180 + 360.f * static_cast<float>(i) / kClownPoints, kUp);
    add(member.at, site.NearestGround(start + turn * kForward * 3.f));
  }
}

// The path ends in front of the player; those of one line end side by side.
void PlanPath(Site& site, const Member& member, Vec3 start, EnemyClass& entry) {
  // A path begins at the spawn point, goes through the points of "path" if there are any, and gets
  // its end from the code below.
  EnemyPath path{.points = {start},
                 .number = site.NewPathNumber(),
                 .speed = Site::Speed(member.line, "speed", kStrongmanSpeed),
                 .pace = entry.enemyComeState == EnemyState::跑步 ? EnemyState::跑步 : EnemyState::行走,
                 .pause = Site::Seconds(member.line, "pause", 0)};
  if (member.line.Has("path")) {
    for (const Yaml& point : Site::Each(member.line["path"])) path.points.push_back(site.Point(point));
  }
  // Numbers 0 to 4 give 0, -24, 24, -48 and 48 degrees. Numbers 5 and 6 are back at 0, and then
  // the sides repeat.
  const float side = static_cast<float>((member.number + 1) / 2 % 3 * (member.number % 2 == 0 ? 24 : -24));
  // The direction from the stop to the last point so far, without its height and turned by the
  // angle above. The path therefore ends on the side it arrives from.
  const Vec3 approach = AngleAxis(side, kUp) * Normalized(Flat(path.points.back() - site.stop.position));
  const float reach = member.kind.gait == Gait::kCrawls ? kCrawlerReach : kStrongmanReach;
  path.points.push_back(site.NearestGround(site.stop.position + approach * reach));
  site.NeedSight(member.at, path.points.back());

  // The spawn point takes over the rotation of the first path point, so that a crawler starts out
  // aligned with its surface and heading along the path.
  entry.CreatPos->SetRotation(AddEnemyPath(site, path).pathPointTFs[0]->Rotation());
  // Replaces the -1 from ReadEntry and ties the enemy to this path alone.
  entry.pathPointI = path.number;
}

EnemyClass ReadEntry(Site& site, const Member& member) {
  const Gait gait = member.kind.gait;
  // A crawler starts exactly where the file says, which may be on a wall. The others are put on
  // the ground and spread out round the point.
  const Vec3 start =
      gait == Gait::kCrawls ? site.Point(member.at) : Spread(site, site.OnGround(member.at), member.place);
  const Entrance entrance = ReadEntrance(member);
  EnemyClass entry{.Obj = TemplateOf(member.kind),
                   .NextTime = Site::Seconds(member.line, "every", 1),
                   .CreatPos = site.Mark("SpawnPoint", start, site.FacingStop(start)),
                   .enemyLevel = MonsterLevel(site, member.line),
                   .isAttackPlayer = true,
                   .enemyComeState = entrance.state,
                   .enemyComeStateI = entrance.variant,
                   .enemyComeStateTm = Site::Seconds(member.line, "rest", 1.5f),
                   .isKeyEnemy = member.line.Get("key", false),
                   .isHaveHelmet = member.line.Get("helmet", false),
                   .isSpringEnemy = true,
                   .pathPointI = -1};  // no path has this number, so none catches it on its way

  // The order of the tests matters. Crawlers, marchers and clowns keep to their own plans whatever
  // the line says, while a "patrol" takes precedence over a thrower's spot. What is left walks to
  // the player, so the way to the stop must be open.
  if (gait == Gait::kCrawls || gait == Gait::kMarches) {
    PlanPath(site, member, start, entry);
  } else if (gait == Gait::kDances) {
    PlanDance(site, member, start, entry);
  } else if (member.line.Has("patrol")) {
    PlanPatrol(site, member, start, entry);
  } else if (gait == Gait::kThrows) {
    PlanThrow(site, member, start, entry);
  } else {
    site.NeedWalk(member.at, start, site.stop.position);
  }
  return entry;
}

// The first line opens a wave, a later line with "after" carries on the last one, and a line
// without it opens another.
void ReadLine(Site& site, const Yaml& line, std::vector<Wave>& waves) {
  if (waves.empty()) {
    waves.emplace_back().creatDelayTm = Site::Seconds(line, "after", kFirstWaveDelay);
  } else if (line.Has("after")) {
    // Here "after" is the gap between two lines of one wave, kept by the last enemy of the earlier
    // line: with "every" at 1 and "after" at 5, that enemy's wait goes from 1 to 5. There is such
    // an enemy, because ReadKinds refuses a line without any.
    waves.back().Enemys.back().NextTime = Site::Seconds(line, "after", 0);
  } else {
    waves.emplace_back();
  }
  const std::vector<Yaml> points = Site::Each(line["at"]);
  const int count = static_cast<int>(points.size());
  const std::vector<const EnemyKind*> kinds = ReadKinds(line);
  site.CountEnemies(line, kinds.size());
  int number = 0;
  for (const EnemyKind* kind : kinds) {
    // With 3 points, enemy number 7 stands at the second of them (7 % 3 is 1) and has 2 before it
    // there (7 / 3).
    waves.back().Enemys.push_back(
        ReadEntry(site, {line, *kind, number / count, number, points[number % count]}));
    ++number;
  }
}

void ReadBoss(Site& site, const Yaml& boss, std::vector<Wave>& waves) {
  // "speed" is accepted here but read by AddChase.
  boss.AllowKeys({"strongman", "at", "level", "speed"});
  const Vec3 start = site.OnGround(boss["at"]);
  // The boss belongs to the first wave, so there must be one by now. The delays set below also
  // replace the "after" of the first line.
  waves.front().BossEnemys = {{.Obj = TemplateOf(*ReadKinds(boss).front()),
                               .CreatPos = site.Mark("BossPoint", start, site.FacingStop(start)),
                               .enemyLevel = MonsterLevel(site, boss),
                               .waveDelay = kChaseWaveRest}};
  // With a boss about, a cleared wave no longer cuts the next one's wait.
  for (Wave& wave : waves) wave.creatDelayTm = kFirstWaveDelay;
}

}  // namespace

EnemyCreat& AddSpawner(Site& site, const Yaml& routePoint) {
  Object& holder = site.Mark("Spawner", site.stop.position);
  // Switched off before the spawner is added, so that it is never active while its waves are being
  // filled in.
  holder.SetActive(false);
  auto& spawner = holder.Add<EnemyCreat>();
  for (const Yaml& line : routePoint["enemies"].Items()) ReadLine(site, line, spawner.EnemyWaves);
  // This has to come before ReadBoss, which takes the first wave for granted.
  if (spawner.EnemyWaves.empty()) routePoint["enemies"].Fail("the list is empty");
  if (routePoint.Has("boss")) ReadBoss(site, routePoint["boss"], spawner.EnemyWaves);
  return spawner;
}

void AddChase(Site& site, const Yaml& boss, const std::vector<Vec3>& loop) {
  // Starts at the mark left by ReadBoss. The path keeps the default number 0.
  EnemyPath path{.points = {site.root.Find("BossPoint")->Position()},
                 .speed = Site::Speed(boss, "speed", kStrongmanSpeed)};
  // Checked a metre above the ground, from the boss's start to the first corner.
  Site::NeedClearLine(boss, path.points[0] + kUp, loop[0] + kUp);
  path.points.insert(path.points.end(), loop.begin(), loop.end());
  PathBase& route = AddEnemyPath(site, path);
  route.isCloseSpringPath = true;
  // Point 0 is where the boss starts and point 1 is the first corner. Closing at point 1 keeps the
  // start out of the rounds: four corners make five points, and the fifth leads back to the
  // second.
  route.closePoint = route.pathPointTFs[1];
  AddRing(site, loop);
}

}  // namespace content
