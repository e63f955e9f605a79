// Finds the enabled colliders that a moving shape might touch. Static ones are in a tree. The others
// are in clusters, one for each rigid body and layer, each within a sphere round the body's object:
// so nobody works out where a figure's limbs are until something comes near it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {

class ColliderIndex {
 public:
  struct Entry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // the order of enabling: settles every tie, so that runs repeat
    std::int64_t enabledStep = 0;
    // The rest is as it was when the entry was filed.
    int layer = 0;
    bool isTrigger = false;
    Ref<RigidBody> body;
    bool hasBody = false;        // even once that body is gone
    std::uint64_t cluster = 0;   // its id, or 0
    btDbvtNode* leaf = nullptr;  // of a static collider
    Shape staticShape;
    float reach = 0;  // metres from its own object, measured with its cluster

    Shape WorldShape() const { return leaf ? staticShape : collider->WorldShape(); }
  };

  struct Probe {
    Shape shape;
    Vec3 direction = kForward;  // of length 1
    float distance = 0;
    LayerMask mask = kAllLayers;
    bool withStatic = true;
    bool withBodies = true;     // false leaves out every collider of a rigid body
    bool onlyTriggers = false;  // true leaves out every solid
  };

  ColliderIndex();
  ~ColliderIndex();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Files the colliders on and under an object anew, when it has gained or lost a rigid body.
  void Refile(Object& object);

  // Clips have moved bones: the clusters' spheres are measured again when next needed.
  void ForgetReaches() { ++reachStamp_; }

  // In the order of their serials. Valid until a collider is enabled or disabled.
  const std::vector<std::unique_ptr<Entry>>& Entries();

  // `visit` must not enable or disable colliders. It may shorten the probe, which spares farther clusters.
  void VisitNear(const Probe& probe, const std::function<void(const Entry&)>& visit);

 private:
  struct Cluster {
    std::uint64_t id = 0;
    Ref<Object> anchor;
    std::vector<Entry*> members;
    int bodiless = 0;  // of the members: lets a probe pass over clusters that hold nothing it wants
    int triggers = 0;
    float reach = 0;  // metres
    std::uint64_t reachStamp = 0;
  };

  struct Candidate {
    const Cluster* cluster;
    Sphere bounds;
  };

  std::vector<Candidate> CandidatesFor(const Probe& probe);  // the nearest first
  void FilePending();
  void File(Entry& entry);
  void Unfile(Entry& entry);
  void Measure(Cluster& cluster);
  void VisitStatic(const Probe& probe, const std::function<void(const Entry&)>& visit) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Collider*, Entry*> entryOf_;  // looked up, never walked
  std::vector<Entry*> pending_;  // filed on first use: a collider's fields may be set after it is enabled
  std::array<std::vector<Cluster>, std::size(kLayerNames)> clusters_;
  std::unique_ptr<btDbvt> staticTree_;
  std::array<int, std::size(kLayerNames)> staticOnLayer_{};  // how many static colliders each layer has
  std::uint64_t lastSerial_ = 0;
  std::uint64_t reachStamp_ = 1;
};

}  // namespace engine
