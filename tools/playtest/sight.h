// What a player can tell from the screen, and nothing more: what is in the picture and not behind scenery,
// where it is from the cross-hair, which side hint shows, and what an enemy's figure says by the clip that it
// plays. The bot knows the battle only through these.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace enemies {
class Enemy;
}

namespace playtest {

// The point, of `owner`, is in the picture and the line from the eye meets nothing before it but `owner`
// or another enemy (one in front is as good a target).
bool IsInSight(engine::Vec3 point, const engine::Object& owner);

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
