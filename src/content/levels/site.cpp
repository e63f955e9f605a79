/*
 * Turns what a level file says about places, times and speeds into checked values, and puts marks
 * and triggers under the level's root. Points may be written as coordinates or as words measured
 * from `stop`, the player's current stance, so the same words mean another place once the caller
 * has moved it. The other checks ask the scene itself: the navigation mesh for ground and paths,
 * and line casts for free sight. A failed check is reported on the node it came from.
 */
#include "content/levels/site.h"

#include <fmt/format.h>

#include <map>

#include "content/levels/district.h"
#include "content/levels/figures.h"
#include "content/levels/level_table.h"
#include "data/const_data.h"
#include "engine/assets/files.h"
#include "engine/core/parse.h"
#include "engine/physics/physics.h"

namespace content {

using namespace engine;

namespace {

constexpr float kGroundSlack = 1.5f;  // metres by which a ground point may miss the navigation mesh
constexpr float kChestHeight = 1.2f;
// What a level can hold, several times what the biggest shipped one has: each point and enemy costs
// placing and checking, so a few bytes of a file could otherwise take minutes or all memory.
constexpr float kFarthest = 1000;  // metres from the district's middle, along each axis
constexpr int kMostPoints = 32;    // in one list
constexpr size_t kMostEnemies = 1000;
constexpr float kLongestWait = 600;  // seconds; the longest shipped one is 12
constexpr float kFastest = 50;       // metres a second; the fastest shipped ride is 5

// Tells a single point such as [3, 4] from a list of points, whose first item is a list or words.
bool IsNumber(const Yaml& node) { return !node.IsList() && !node.IsMap() && ParseNumber<float>(node.Text()); }

// Shows x and z only, the same form in which a file gives a point on the ground.
std::string Spelled(Vec3 point) { return fmt::format("[{:.1f}, {:.1f}]", point.x, point.z); }

}  // namespace

// The district must already be in the scene, because its NavMesh is looked up and dereferenced
// here. `places_` needs the district's name, so `level` has to be read before it.
Site::Site(Object& root, Yaml file)
    : file(file),
      level(ReadLevelInfor(file)),
      root(root),
      places_(DistrictPlaces(level.chapterName)),
      ground_(*Object::FindInScene<NavMesh>()) {}

Vec3 Site::Eye() const {
  // `stop.position` stays at the feet, even in flight; the flight height counts only here.
  return stop.position + kUp * (Is(battle::ChapterType::飞机关卡) ? level.flyChapterHigh : kEyeHeight);
}

std::vector<Yaml> Site::Each(const Yaml& points) {
  // [3, 4] is one point, [[3, 4], [5, 6]] are two. Words and an empty list are also passed on as
  // one point, for Point to judge.
  if (!points.IsList() || points.Size() == 0 || IsNumber(points[0])) return {points};
  if (points.Size() > kMostPoints) points.Fail(fmt::format("a list holds {} points at most", kMostPoints));
  return points.Items();
}

Vec3 Site::Point(const Yaml& point) const {
  if (!point.IsList()) return FromWords(point);
  // With three numbers the height is taken as given. With two, the second is z, and the height
  // comes from the nearest ground.
  if (point.Size() == 3) return Near(point, point.As<Vec3>());
  const Vec2 ground = point.As<Vec2>();
  return Dropped(Near(point, {ground.x, 0, ground.y}));
}

Vec3 Site::Near(const Yaml& point, Vec3 position) {
  const auto isNear = [](float metres) { return std::abs(metres) <= kFarthest; };  // false for no number
  if (!isNear(position.x) || !isNear(position.y) || !isNear(position.z)) {
    point.Fail(fmt::format("the point lies more than {} m from the middle of the district", kFarthest));
  }
  return position;
}

float Site::Seconds(const Yaml& map, std::string_view key, float otherwise) {
  if (!map.Has(key)) return otherwise;
  const float seconds = map[key].Float();
  if (seconds < 0 || seconds > kLongestWait)
    map[key].Fail(fmt::format("a time is from 0 to {} s", kLongestWait));
  return seconds;
}

float Site::Speed(const Yaml& map, std::string_view key, float otherwise) {
  if (!map.Has(key)) return otherwise;
  const float speed = map[key].Float();
  if (speed <= 0 || speed > kFastest)
    map[key].Fail(fmt::format("a speed is above 0 and at most {} m/s", kFastest));
  return speed;
}

// The total runs on over the whole level, not one line or wave: 1000 enemies still pass and the
// next one fails.
void Site::CountEnemies(const Yaml& line, size_t count) {
  enemyCount_ += count;
  if (enemyCount_ > kMostEnemies) line.Fail(fmt::format("a level holds {} enemies at most", kMostEnemies));
}

// Reads an optional place followed by pairs of direction and metres, such as "ahead 10 up 2". With
// no place the point is measured from the stop. Pairs add up, so "ahead 10 left 3" is a single
// slanting offset.
Vec3 Site::FromWords(const Yaml& point) const {
  const Vec3 right = glm::cross(kUp, stop.forward);
  const std::map<std::string, Vec3> directions{
      {"ahead", stop.forward}, {"behind", -stop.forward}, {"right", right}, {"left", -right}, {"up", kUp},
      {"north", kForward},     {"south", -kForward},      {"east", kRight}, {"west", -kRight}};
  std::vector<std::string> words = Split(point.Text(), ' ');
  std::erase(words, "");
  if (words.empty()) point.Fail("a point is missing");

  const bool hasPlace = !directions.contains(words[0]);
  if (hasPlace && !places_.Has(words[0])) point.Fail(fmt::format("there is no place \"{}\"", words[0]));
  // A place by itself keeps its own height and is not dropped to the ground.
  if (hasPlace && words.size() == 1) return places_[words[0]].As<Vec3>();

  Vec3 offset = kZero;
  // `hasPlace` converts to 1 or 0, which skips the place's name if there is one.
  for (size_t i = hasPlace; i < words.size(); i += 2) {
    const auto metres = i + 1 < words.size() ? ParseNumber<float>(words[i + 1]) : std::nullopt;
    if (!directions.contains(words[i]) || !metres) {
      point.Fail(fmt::format("\"{}\" is no direction followed by metres", words[i]));
    }
    offset += directions.at(words[i]) * *metres;
  }
  const Vec3 origin = hasPlace ? places_[words[0]].As<Vec3>() : stop.position;
  // The lift is added after dropping, so "up 2" means 2 m above the ground at the new spot, not
  // above the origin.
  return Dropped(Flat(Near(point, origin + offset))) + kUp * offset.y;
}

// Only the height is taken from the mesh; x and z stay as asked, even where the nearest ground
// lies to one side.
Vec3 Site::Dropped(Vec3 point) const { return {point.x, NearestGround(point).y, point.z}; }

Vec3 Site::OnGround(const Yaml& point) const {
  const Vec3 wanted = Point(point);
  const Vec3 nearest = NearestGround(wanted);
  if (Distance(wanted, nearest) > kGroundSlack) {
    point.Fail(fmt::format("{} is off the navigation mesh; the nearest ground is {}", Spelled(wanted),
                           Spelled(nearest)));
  }
  // Returns the point on the mesh, not the one asked for, so the result can lie up to 1.5 m from
  // what the file says.
  return nearest;
}

// Flattened, so that things stand upright even when the stop is higher or lower.
Quat Site::FacingStop(Vec3 from) const { return LookRotation(Flat(stop.position - from)); }

void Site::NeedWalk(const Yaml& blame, Vec3 from, Vec3 to) const {
  if (ground_.HasPath(from, to)) return;
  blame.Fail(fmt::format("nothing can walk from {} to {}", Spelled(from), Spelled(to)));
}

void Site::NeedClearLine(const Yaml& blame, Vec3 from, Vec3 to) {
  if (const auto hit = LineCast(from, to, data::ConstData::GroundLayerMask)) {
    blame.Fail(fmt::format("the way from {} to {} runs into scenery at {}", Spelled(from), Spelled(to),
                           Spelled(hit->point)));
  }
}

bool Site::IsInSight(Vec3 feet) const {
  // Aims at the chest and not the feet, so a low rise in the ground does not hide an enemy. Only
  // the ground layer blocks the view.
  return !LineCast(Eye(), feet + kUp * kChestHeight, data::ConstData::GroundLayerMask);
}

void Site::CheckSights() {
  // The list is emptied as it is taken, so each point is judged once, from the stop that is
  // current now. Callers must therefore check before they move the stop on.
  for (const auto& [blame, feet] : std::exchange(unseen_, {})) {
    if (IsInSight(feet)) continue;
    blame.Fail(fmt::format("{} cannot be seen from the stop at {}", Spelled(feet), Spelled(stop.position)));
  }
}

Object& Site::Mark(std::string name, Vec3 position, Quat rotation) {
  Object& mark = root.AddChild(std::move(name));
  // The pose is local to the level's root, so a mark follows the root if that is moved.
  mark.SetLocalPose(position, rotation, kOne);
  return mark;
}

Object& Site::AddTrigger(Object& parent, std::string name, float radius) {
  Object& trigger = parent.AddChild(std::move(name));
  trigger.layer = data::ConstData::TriggerLayer;
  auto& ball = trigger.Add<SphereCollider>();
  ball.radius = radius;
  // Reports contact without blocking the way.
  ball.isTrigger = true;
  return trigger;
}

}  // namespace content
