/*
 * Walks the route of a level file from the first point to the last and builds the player's path
 * from it, with the waves, props and triggers along the way. Each point of the file first moves
 * `site_.stop`, from which everything else at that point is measured, then adds one or more beats:
 * path points with a spring trigger that carries events. The loop and the winning conditions are
 * settled only after the last point, since they need the full list of corners and spawners. The
 * order of the steps matters throughout, because they share the cursor, the stop and the list of
 * spawners still to be waited for.
 */
#include "content/levels/level_route.h"

#include <fmt/format.h>

#include "battle/route/spring.h"
#include "content/levels/enemy_kinds.h"
#include "content/levels/figures.h"
#include "content/levels/level_enemies.h"
#include "content/levels/level_props.h"

namespace content {

using namespace battle;
using namespace engine;

namespace {

constexpr float kDefaultSpeed = 4;  // metres a second

// The player only turns towards the next point of his path, and a hold always ends with his moving on. So
// one point of the file becomes several on the path (turn, camera shot, stop, leave), this many metres apart.
constexpr float kShuffle = 0.1f;
constexpr size_t kMostRoutePoints = 100;  // the longest shipped route has 8

using Events = std::vector<EventPlayerProperty>;

// The event that closes a beat when he is to go on to the next one.
const EventPlayerProperty kMoveOn{.eventType = EventPlayerType::Relive};

// A key such as `face` may hold a list of coordinates as well as a word, so lists are ruled out
// before the text is read.
bool HasWord(const Yaml& routePoint, std::string_view key, std::string_view word) {
  return routePoint.Has(key) && !routePoint[key].IsList() && routePoint[key].Text() == word;
}

// Whether he stands there until every enemy so far is dead.
bool IsStop(const Yaml& routePoint) {
  // An explicit `wait` overrides the default. Enemies with a `wait` of 3 seconds make no stop of
  // this kind, while enemies with no `wait` do.
  return routePoint.Has("wait") ? HasWord(routePoint, "wait", "clear") : routePoint.Has("enemies");
}

class RouteBuilder {
 public:
  RouteBuilder(Object& root, const Yaml& file, int index)
      : site_(root, file),
        entries_(file["route"].Items()),
        path_(site_.Mark("Route", kZero).Add<PathBase>()),
        level_{.pathBase = root, .chapterI = index},
        speed_(Site::Speed(file, "speed", kDefaultSpeed)) {}

  PlayerCreat Build() {
    if (entries_.empty()) site_.file["route"].Fail("the route is empty");
    if (entries_.size() > kMostRoutePoints) {
      site_.file["route"].Fail(fmt::format("a route holds {} points at most", kMostRoutePoints));
    }
    for (size_t i = 0; i < entries_.size(); ++i) ReadRoutePoint(i);
    // Catches the points noted after the last clearing stop; they are judged from the end of the
    // route.
    site_.CheckSights();
    CloseLoop();
    CheckEnding();
    return level_;
  }

 private:
  void ReadRoutePoint(size_t index) {
    const Yaml& entry = entries_[index];
    entry.AllowKeys({"at", "face", "enemies", "wait", "speed", "props", "talk", "hint", "gun", "hostage",
                     "boss", "shot"});
    // A speed holds for the later points too, until another one replaces it.
    speed_ = Site::Speed(entry, "speed", speed_);
    Arrive(index);
    if (HasWord(entry, "hint", "tower")) AddTowerTip(AddTriggerHere());  // before its shot marks it seen
    // An extra beat that only moves on: the next one lies a shuffle away in the new direction, and
    // walking there is what turns him. The first point needs none, because the Start mark already
    // has the facing.
    if (index > 0 && entry.Has("face")) AddBeat({kMoveOn});
    if (entry.Has("shot")) AddShot(entry["shot"]);
    for (const Yaml& prop : entry.ItemsOf("props")) AddProp(site_, prop, level_.awardBoxCreatPoints);
    // Marked after the turn and the shot, so these triggers lie where the cursor is by now, not at
    // the corner itself.
    AddHappenings(site_, entry, AddTriggerHere());
    FightAndLeave(entry, index + 1 < entries_.size() || site_.file.Has("loop"));
  }

  // In flight the height comes from Eye, so the ground height is dropped here. A sniper's perch
  // may be off the navigation mesh; elsewhere he must stand on it.
  Vec3 ReadPosition(const Yaml& at) const {
    if (site_.Is(ChapterType::飞机关卡)) return Flat(site_.Point(at));
    return site_.Is(ChapterType::狙击关卡) ? site_.Point(at) : site_.OnGround(at);
  }

  void CheckStretch(const Yaml& blame, Vec3 from, Vec3 to) const {
    // Ten shuffles make a metre, less a centimetre for rounding. A point has four beats at most,
    // the last of them 0.3 m from the corner, so they cannot run past the next point.
    if (Distance(from, to) < 10 * kShuffle - 0.01f) blame.Fail("route points must be a metre apart or more");
    // The offset from feet to eye, so that the line is tested at the height at which he sees.
    const Vec3 eye = site_.Eye() - site_.stop.position;
    Site::NeedClearLine(blame, from + eye, to + eye);
  }

  void Arrive(size_t index) {
    const Yaml& entry = entries_[index];
    Stance& stop = site_.stop;
    // While `at` is read, the stop is still at the previous point. Its heading is put back to the
    // way he came, so "ahead 10" continues the path even if he turned aside there to fight.
    if (index > 0) stop.forward = travel_;
    const Vec3 position = ReadPosition(entry["at"]);
    if (index > 0) {
      CheckStretch(entry["at"], stop.position, position);
      stop.forward = travel_ = Normalized(Flat(position - stop.position));
    }
    cursor_ = stop.position = position;
    // Taken before this point has any beat, so the size is the index that its first beat will get.
    corners_.push_back({position, path_.pathPointTFs.size()});
    stop.forward = ReadFacing(index);
    if (stop.forward == kZero) entry.Fail("he cannot face the point that he stands on");
    if (index > 0) return;
    // Nothing has been travelled yet, so the first facing stands in as the heading from which the
    // second point is read.
    travel_ = stop.forward;
    level_.creatPoint = site_.Mark("Start", position, LookRotation(stop.forward));
  }

  // A place in `face` is looked at directly. Without `face`, later points keep the way of travel
  // and the first looks at the next point. "back" means away from the next point, which after a
  // bend is not the way he came. For the last point the next is where the loop begins or, with no
  // loop, there is none and the current heading is used.
  Vec3 ReadFacing(size_t index) const {
    const Yaml& entry = entries_[index];
    const Stance& stop = site_.stop;
    const bool isBack = HasWord(entry, "face", "back");
    if (entry.Has("face") && !isBack) return Normalized(Flat(site_.Point(entry["face"]) - stop.position));
    if (index > 0 && !isBack) return stop.forward;
    const size_t next = index + 1 < entries_.size() ? index + 1 : LoopStart().value_or(index);
    if (next == index) return isBack ? -stop.forward : stop.forward;
    return Normalized(Flat(site_.Point(entries_[next]["at"]) - stop.position)) * (isBack ? -1.f : 1.f);
  }

  void AddShot(const Yaml& shot) {
    if (level_.chapterI != kPlaneShotLevel && level_.chapterI != kTowerShotLevel) {
      shot.Fail("nothing would end this shot: only levels 0 and 9 can have one");
    }
    // This stop has neither a time nor spawners to release it; only the camera event can.
    AddBeat({{.eventType = EventPlayerType::Stop, .curCameraEvent = AddCameraShot(site_, shot)}})
        .isNotCreatGun = true;
  }

  void FightAndLeave(const Yaml& entry, bool goesOn) {
    Events events;
    // Kept for the rest of the route, so every later clearing stop checks that the hostage can be
    // seen from it.
    if (entry.Has("hostage")) hostage_ = {entry["hostage"], site_.OnGround(entry["hostage"])};
    if (entry.Has("boss")) boss_ = entry["boss"];
    if (entry.Has("enemies") || entry.Has("boss")) {
      alive_.push_back(lastSpawner_ = AddSpawner(site_, entry));
      events.push_back({.eventType = EventPlayerType::CreatEnemy, .enemyCreatTf = lastSpawner_});
    }
    if (IsStop(entry)) {
      if (alive_.empty()) entry["wait"].Fail("nothing releases this stop: no enemies are left to wait for");
      if (hostage_) site_.NeedSight(hostage_->first, hostage_->second);
      site_.CheckSights();
      // Waits for every spawner since the last clearing stop, not just its own, and empties the
      // list. If point 2 has enemies and a timed wait, and point 3 has enemies and no wait, the
      // stop at 3 waits for both waves.
      events.push_back({.eventType = EventPlayerType::Stop, .unlockEnemyCreats = std::exchange(alive_, {})});
      // A clearing stop gets a beat to itself; leaving is another beat, a shuffle further on. A
      // timed wait shares one beat with the leaving.
      AddBeat(std::exchange(events, {}));
    } else if (entry.Has("wait")) {
      events.push_back({.eventType = EventPlayerType::Stop, .nextTm = Site::Seconds(entry, "wait", 0)});
    }
    if (goesOn) events.push_back(kMoveOn);
    // Added even when there are no events, as on a last point with nothing to do, so that each
    // point of the file has at least one beat.
    AddBeat(events).unneceassaryLookTarget = entry.Has("face") && !IsStop(entry);
  }

  // A point of the path where the cursor is. The cursor then shuffles on, the way he faces.
  SpringPlayer& AddBeat(Events events) {
    Object& point = path_.object().AddChild("point");
    point.SetLocalPosition(cursor_);
    path_.pathPointTFs.push_back(point);
    // Moves along the facing and not along the path, which is how a beat turns him.
    cursor_ += site_.stop.forward * kShuffle;

    auto& spring = Site::AddTrigger(point, "spring", kPlayerRadius).Add<SpringPlayer>();
    spring.moveSpeed = speed_;
    spring.isCameraCanTrembling = site_.Is(ChapterType::飞机关卡);
    spring.eventPropertys = std::move(events);
    return spring;
  }

  Object& AddTriggerHere() { return site_.Mark("Triggers", cursor_); }

  std::optional<size_t> LoopStart() const {
    if (!site_.file.Has("loop")) return {};
    const Yaml loop = site_.file["loop"];
    // The file counts points from 1, so `loop: 2` gives index 1. With three points, 1 and 2 are
    // accepted; 3 would close the loop on the last point itself.
    if (loop.Int() < 1 || loop.Int() >= std::ssize(entries_))
      loop.Fail("no route point before the last has this number");
    if (site_.Is(ChapterType::普通关卡))
      loop.Fail("a normal level is won at the end of its route, so it cannot loop");
    return loop.Int() - 1;
  }

  void CloseLoop() {
    const auto start = LoopStart();
    if (boss_ && !start) boss_->Fail("a chasing boss needs a route with a `loop`");
    if (!start) return;
    CheckStretch(site_.file["loop"], corners_.back().position, corners_[*start].position);
    path_.isCloseSpringPath = true;
    // He comes back to the first beat of that corner, and so passes all its beats again.
    path_.closePoint = path_.pathPointTFs[corners_[*start].firstBeat];
    if (!boss_) return;
    std::vector<Vec3> loop;
    // The boss circles only the part that repeats; the points before it are left out.
    for (const Corner& corner : corners_ | std::views::drop(*start)) loop.push_back(corner.position);
    AddChase(site_, *boss_, loop);
  }

  // Whatever could leave a level without an end is refused here, at loading.
  void CheckEnding() {
    if (site_.Is(ChapterType::金猪关卡)) return;  // only its countdown ends it
    if (!lastSpawner_) site_.file["route"].Fail("the level has no enemies, so it cannot be won");
    lastSpawner_->isLast = true;
    if (site_.Is(ChapterType::无尽关卡) && level_.awardBoxCreatPoints.empty()) {
      site_.file["route"].Fail("an endless level needs a crate to hand out");
    }
    for (const LevelGoal& goal : site_.level.levelGoals) {
      for (const EnemyGoal& kills : goal.enemyGoal) {
        if (CountEnemies(kills.enmeyType) < kills.enemyMount)
          site_.file["goal"].Fail("too few of these come");
      }
    }
  }

  int CountEnemies(enemies::MonsterId monster) const {
    int count = 0;
    for (const Yaml& entry : entries_) {
      for (const Yaml& line : entry.ItemsOf("enemies")) {
        // There is no break: kinds that share a monster are added up, and one line may name
        // several kinds.
        for (const EnemyKind& kind : kEnemyKinds)
          count += kind.monster == monster ? line.Get(kind.name, 0) : 0;
      }
    }
    return count;
  }

  struct Corner {
    Vec3 position;
    size_t firstBeat;
  };

  // Members are initialised in the order they are declared here, whatever the constructor's list
  // says. `path_` is made through `site_`, so it must stay below it.
  Site site_;
  std::vector<Yaml> entries_;
  PathBase& path_;
  PlayerCreat level_;
  float speed_;

  Vec3 cursor_ = kZero;
  Vec3 travel_ = kForward;  // the way he came
  std::vector<Corner> corners_;
  std::vector<Ref<EnemyCreat>> alive_;  // started, and not yet waited for
  Ref<EnemyCreat> lastSpawner_;
  std::optional<std::pair<Yaml, Vec3>> hostage_;
  std::optional<Yaml> boss_;
};

}  // namespace

PlayerCreat BuildLevel(const Yaml& file, int index) {
  Object& root = Object::Create("Level");
  // Inactive before the first child is added, so nothing in the level runs while it is half built.
  root.SetActive(false);
  return RouteBuilder(root, file, index).Build();
}

}  // namespace content
