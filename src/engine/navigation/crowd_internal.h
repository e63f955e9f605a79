// Steers all the enabled agents together, through DetourCrowd.
#pragma once

#include <DetourCrowd.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/detour_internal.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class Crowd {
 public:
  void Enter(NavMesh& mesh);
  void Leave(NavMesh& mesh);
  void Add(NavAgent& agent) { walkers_.push_back({&agent}); }
  void Add(NavObstacle& obstacle) { posts_.push_back({&obstacle}); }
  void Remove(NavAgent& agent) { Drop(walkers_, agent); }
  void Remove(NavObstacle& obstacle) { Drop(posts_, obstacle); }
  void Step(float seconds);

 private:
  // Members get a slot in the next step, by when the game has put them in their places.
  static constexpr int kNoSlot = -1;

  struct Walker {
    NavAgent* owner = nullptr;
    int slot = kNoSlot;
    Vec3 leftAt = kZero;       // where the last step put its object
    std::optional<Vec3> goal;  // the destination that its path was found for
    float pace = 0;            // metres a second
  };

  struct Post {
    NavObstacle* owner = nullptr;
    int slot = kNoSlot;
  };

  template <class Member>
  void Drop(std::vector<Member>& members, const Component& owner) {
    std::erase_if(members, [&](const Member& member) {
      if (member.owner == &owner && member.slot != kNoSlot) crowd_->removeAgent(member.slot);
      return member.owner == &owner;
    });
  }

  void Reset();
  void Begin();
  int TakeSlot(Vec3 position, float radius);
  void Place(Post& post);
  void Place(Walker& walker);
  void Route(Walker& walker);
  void Tune(Walker& walker, float widest, float seconds);
  void Move(Walker& walker, float seconds);

  NavMesh* mesh_ = nullptr;
  std::unique_ptr<dtCrowd> crowd_;
  std::vector<Walker> walkers_;
  std::vector<Post> posts_;
};

}  // namespace engine
