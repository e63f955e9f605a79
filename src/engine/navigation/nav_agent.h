// Walkers on the scene's NavMesh, and the things they walk round.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Walks its object to a destination, turning it to face the way it goes and keeping clear of
// other agents and of obstacles. While enabled it keeps the object on the mesh. The game may move
// the object too (a knock-back, a teleport): the agent goes on from the nearest point.
class NavAgent : public Component {
 public:
  float speed = 3.5f;        // metres a second
  float acceleration = 8;    // metres a second, each second
  float angularSpeed = 240;  // degrees a second
  float radius = 0.4f;       // metres, at most 2

  // Cheap enough to call every step. A goal that cannot be reached is approached as nearly as
  // can be. Disabling the agent stops it dead and makes it forget its destination.
  void SetDestination(Vec3 point) { destination_ = point; }
  const std::optional<Vec3>& Destination() const { return destination_; }
  Vec3 Velocity() const { return velocity_; }

 private:
  friend class Crowd;
  void OnEnable() override;
  void OnDisable() override;

  std::optional<Vec3> destination_;
  Vec3 velocity_{0};
};

// An upright cylinder at its object's position that agents walk round and cannot push.
class NavObstacle : public Component {
 public:
  float radius = 0.4f;  // metres, at most 2

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// The navigation phase of the step.
void StepNavigation();

}  // namespace engine
