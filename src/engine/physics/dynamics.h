// Moves the loose rigid bodies. Bullet's world holds only them and the scenery next to them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

namespace engine {

class LooseBody;
class Scenery;

class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Step(float seconds);

 private:
  struct Simulation;

  struct Member {
    RigidBody* body = nullptr;
    std::int64_t enabledStep = 0;
    std::unique_ptr<LooseBody> loose;  // while it is not kinematic
  };

  void BringInScenery(const Sphere& around);

  std::unique_ptr<Simulation> simulation_;  // outlives the bodies and scenery in it
  std::vector<Member> members_;
  std::map<std::uint64_t, std::unique_ptr<Scenery>> scenery_;  // by collider serial
};

}  // namespace engine
