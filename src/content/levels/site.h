// The ground on which a level is being laid out. It turns the points of the level's file into positions,
// checks them against the district, which must already stand in the scene, and owns what is placed.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/level_infor.h"
#include "engine/assets/yaml.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/object.h"

namespace content {

// A place, and a level direction in which someone faces there.
struct Stance {
  engine::Vec3 position{0};
  engine::Vec3 forward{0, 0, 1};
};

class Site {
 public:
  // What is placed hangs under `root`, which is to stay hidden until the level is whole.
  Site(engine::Object& root, engine::Yaml file);

  const engine::Yaml file;
  const battle::LevelInfor level;
  engine::Object& root;
  Stance stop;  // the route point being read; "ahead" and "left" go by it

  bool Is(battle::ChapterType kind) const { return level.curType == kind; }
  engine::Vec3 Eye() const;  // the player's, at the stop

  // ---- Points

  // The points of a node that holds either one or a list of them, of which there are a few at most.
  static std::vector<engine::Yaml> Each(const engine::Yaml& points);

  engine::Vec3 Point(const engine::Yaml& point) const;     // on the ground there, unless it has a height
  engine::Vec3 OnGround(const engine::Yaml& point) const;  // moved onto the navigation mesh, or refused
  engine::Vec3 NearestGround(engine::Vec3 point) const { return ground_.NearestPoint(point); }
  engine::Quat FacingStop(engine::Vec3 from) const;

  // ---- Checks, which blame a node of the file

  void NeedWalk(const engine::Yaml& blame, engine::Vec3 from, engine::Vec3 to) const;
  static void NeedClearLine(const engine::Yaml& blame, engine::Vec3 from, engine::Vec3 to);
  bool IsInSight(engine::Vec3 feet) const;  // a figure that stands there can be shot from the stop

  // An enemy will stay at `feet`, so it must be in sight of the next stop that waits for its death.
  void NeedSight(const engine::Yaml& blame, engine::Vec3 feet) { unseen_.push_back({blame, feet}); }
  void CheckSights();

  // ---- Placing

  engine::Object& Mark(std::string name, engine::Vec3 position, engine::Quat rotation = engine::kNoRotation);

  // A ball-shaped trigger at its parent's origin.
  static engine::Object& AddTrigger(engine::Object& parent, std::string name, float radius);

  // A time or a speed under `key` of a map, or `otherwise` when it has none: refused when it runs backwards
  // or would hold up the level for good.
  static float Seconds(const engine::Yaml& map, std::string_view key, float otherwise);
  static float Speed(const engine::Yaml& map, std::string_view key, float otherwise);  // metres a second

  int NewPathNumber() { return ++pathCount_; }  // 0 is the chasing boss's
  // Counts the enemies of a line into the level's, which hold as many as a level can: refused past it.
  void CountEnemies(const engine::Yaml& line, size_t count);

 private:
  engine::Vec3 FromWords(const engine::Yaml& point) const;
  engine::Vec3 Dropped(engine::Vec3 point) const;
  static engine::Vec3 Near(const engine::Yaml& point, engine::Vec3 position);  // refused when far out

  struct Sight {
    engine::Yaml blame;
    engine::Vec3 feet;
  };

  engine::Yaml places_;
  engine::NavMesh& ground_;
  std::vector<Sight> unseen_;
  int pathCount_ = 0;
  size_t enemyCount_ = 0;
};

}  // namespace content
