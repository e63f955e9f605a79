// What the bot would shoot at next, of what a player sees. It only reads the game.
#pragma once

#include <map>
#include <optional>

#include "engine/physics/collider.h"
#include "playtest/sight.h"

namespace playtest {

struct Target {
  engine::Ref<engine::Object> owner;   // the enemy, projectile or prop
  engine::Ref<engine::Collider> part;  // of an enemy, the hit shape that names the part of the figure
  Drawn drawn;                         // as it showed at the last look

  // Looks at it again. False once nothing of it is drawn, or it looks dying.
  bool Look();
  bool IsSeen(const Eyesight& eyesight) const { return IsInSight(Point(), *owner, eyesight); }
  engine::Vec3 Point() const { return drawn.centre; }
  float Radius() const { return drawn.reach; }  // metres
};

// Where each thrown thing showed at the last look, so that its motion tells whether it still comes on: a
// spent one that tumbles away looks no different otherwise.
class Glances {
 public:
  // Whether it has moved towards the eye since the last look. It is remembered for the next.
  bool IsComing(const engine::Object& thing, engine::Vec3 position, engine::Vec3 eye);
  // Forgets what was not looked at again since the last turn.
  void Turn() { last = std::exchange(next, {}); }

 private:
  std::map<const engine::Object*, engine::Vec3> last, next;
};

// The most urgent thing in sight. `current` wins when it is nearly as urgent; `unmarked`, which has lately
// shown no hit marker under fire, waits for the rest.
std::optional<Target> ChooseTarget(const std::optional<Target>& current, const engine::Object* unmarked,
                                   const Eyesight& eyesight, Glances& glances);

// Thrown at the player: what it is worth shooting only while it still comes on.
bool IsThrown(const engine::Object& thing);

// The enemies in sight, with a boss counting for several.
int ThreatInView(const Eyesight& eyesight);

}  // namespace playtest
