// What a player can tell from the screen, and nothing more: what is drawn, in the picture, short of the
// fog and not behind scenery or under what covers the screen; where it is from the cross-hair; which side
// hint shows; and what an enemy's figure says by the clip that it plays. The bot knows the battle only
// through these.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace enemies {
class Enemy;
}

namespace playtest {

// How the screen lets the eye through, as it is in one step: how far the fog and the far plane allow, and
// what lies over the picture: the controls, the blood or flames of a hurt player, and the scope's mask.
class Eyesight {
 public:
  static Eyesight Now();

  // Whether the world point, in the picture, is clear of the fog and of all that covers the screen.
  bool MakesOut(engine::Vec3 point) const;
  // Whether a pixel of the screen, from its bottom left, shows the picture.
  bool IsUncovered(engine::Vec2 pixel) const;

  float clearDepth = 0;  // metres ahead of the eye, beyond which the fog hides a figure
  std::vector<engine::Box2> controls;
  struct Circle {
    engine::Vec2 centre;
    float radius = 0;  // pixels
  };
  std::vector<Circle> stains;  // of blood, fire or frost
  std::optional<Circle> lens;  // when the scope is up: all round it is black
};

// The point, of `owner`, can be made out, and the line from the eye meets nothing before it but `owner`
// or another enemy (one in front is as good a target).
bool IsInSight(engine::Vec3 point, const engine::Object& owner, const Eyesight& eyesight);

// Where a part of a figure or a thing shows: the middle of what is drawn of it, and how far that reaches
// from the middle across its narrower side, in metres.
struct Drawn {
  engine::Vec3 centre{0};
  float reach = 0;
};

// What is drawn of the figure round one of its hit shapes: the skin that the shape's bone moves, or the
// meshes hung below it. Nothing once that part is off or hidden.
std::optional<Drawn> DrawnPart(engine::Collider& part, engine::Object& figure);

// What is drawn of a thing with no bones: its meshes, or else its glowing sprites.
std::optional<Drawn> DrawnThing(engine::Object& thing);

// Degrees right and down from the cross-hair at which the picture shows the point. Beyond its edges a
// player judges only roughly, so the angles are scaled by `misjudgement`.
engine::Vec2 OffsetInView(engine::Vec3 point, float misjudgement);

// Falling dead, or gone from the picture.
bool LooksDying(const enemies::Enemy& enemy);

// Plays a clip in which shots leave no mark: a boss's flinch, or a walker's fall onto the stump of a leg.
bool LooksUnhurt(const enemies::Enemy& enemy);

// The side whose enemy arrow shows brighter, if at least `faintest` of its full opacity: -1 left, 1 right,
// 0 none. The nearer the enemy, the brighter the arrow: full at the player, gone at 40 m.
int SideHint(float faintest);

// The cross-hair's hit marker, which flashes only when a shot does harm.
bool IsHitMarkerShowing();

}  // namespace playtest
