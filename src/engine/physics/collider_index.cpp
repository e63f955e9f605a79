/*
 * Files enabled colliders either as leaves of a static tree or as members of clusters, and visits
 * those whose bounds a probe may meet. Add and Refile only queue entries; the next VisitNear or
 * Entries() files them before anything else. A cluster is measured only when a probe asks for it
 * and its stamp is old. The bounds are generous, so a visited entry may still miss the probe's
 * exact shape.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <ranges>

#include "engine/core/time.h"
#include "engine/physics/bullet_internal.h"

namespace engine {
namespace {

// Metres that a limb may be moved outwards between two measurements of its cluster.
constexpr float kLimbSlack = 0.5f;
constexpr float kPadding = 0.01f;  // metres round bounds: gives flat ground some thickness

// How far a collider can extend, in an anchor's space, however the joints between them turn.
struct Reaches {
  float fromAnchor, fromOwnObject;
};

// Nothing when it no longer hangs under the anchor.
std::optional<Reaches> ReachesOf(const Collider& collider, const Object* anchor) {
  // Walks from the collider up to the anchor, adding lengths instead of turned offsets, so that
  // joint angles do not matter. A reach of 0.5 on a limb of scale 2, placed 3 from the anchor,
  // becomes 4 from the anchor and 1 from the limb. The anchor's own scale is left to Measure.
  const float own = collider.Reach();
  Reaches reaches{own, own};
  for (const Object* link = &collider.object(); link != anchor; link = link->Parent()) {
    if (!link->Parent()) return std::nullopt;
    const float scale = Largest(link->LocalScale());
    reaches = {reaches.fromAnchor * scale + glm::length(link->LocalPosition()),
               reaches.fromOwnObject * scale};
  }
  return reaches;
}

struct LeafVisitor : btDbvt::ICollide {
  LeafVisitor(LayerMask mask, const std::function<void(const ColliderIndex::Entry&)>& visit)
      : mask(mask), visit(visit) {}
  void Process(const btDbvtNode* leaf) override {
    const auto& entry = *static_cast<const ColliderIndex::Entry*>(leaf->data);
    if (mask & MaskOf(entry.layer)) visit(entry);
  }
  LayerMask mask;
  const std::function<void(const ColliderIndex::Entry&)>& visit;
};

bool Wants(const ColliderIndex::Probe& probe, const ColliderIndex::Entry& entry) {
  return (probe.withBodies || !entry.hasBody) && (!probe.onlyTriggers || entry.isTrigger);
}

}  // namespace

ColliderIndex::ColliderIndex() : staticTree_(std::make_unique<btDbvt>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
  // Serials only grow, so entries_ stays sorted by them and Remove can use a binary search.
  // Entries are held by pointer because the map, the tree and the clusters keep their addresses
  // while the vector grows.
  entries_.push_back(std::make_unique<Entry>(Entry{&collider, ++lastSerial_, Time::Steps()}));
  entryOf_[&collider] = entries_.back().get();
  pending_.push_back(entries_.back().get());
}

void ColliderIndex::Remove(Collider& collider) {
  Entry* entry = entryOf_.extract(&collider).mapped();
  // Must come before the erase: the tree, a cluster or the pending list may still point to the
  // entry.
  Unfile(*entry);
  entries_.erase(std::ranges::lower_bound(entries_, entry->serial, {}, &Entry::serial));
}

void ColliderIndex::Refile(Object& object) {
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    const auto found = entryOf_.find(collider.Get());
    if (found == entryOf_.end()) continue;
    Unfile(*found->second);
    pending_.push_back(found->second);
  }
}

const std::vector<std::unique_ptr<ColliderIndex::Entry>>& ColliderIndex::Entries() {
  FilePending();
  return entries_;
}

void ColliderIndex::VisitNear(const Probe& probe, const std::function<void(const Entry&)>& visit) {
  FilePending();
  if (probe.withStatic) VisitStatic(probe, visit);
  const Sphere bounds = probe.shape.BoundingSphere();
  // Reads the probe's distance anew on each call, so a visitor that shortens the probe rules out
  // clusters and members not yet reached.
  const auto meets = [&](const Sphere& sphere) {
    return bounds.Meets(sphere, probe.direction, probe.distance);
  };
  for (const Candidate& candidate : CandidatesFor(probe)) {
    if (!meets(candidate.bounds)) continue;
    for (const Entry* member : candidate.cluster->members) {
      if (Wants(probe, *member) && meets({member->collider->object().Position(), member->reach})) {
        visit(*member);
      }
    }
  }
}

std::vector<ColliderIndex::Candidate> ColliderIndex::CandidatesFor(const Probe& probe) {
  const Sphere bounds = probe.shape.BoundingSphere();
  std::vector<Candidate> candidates;
  for (int layer = 0; layer < std::ssize(clusters_); ++layer) {
    if (!(probe.mask & MaskOf(layer))) continue;
    for (Cluster& cluster : clusters_[layer]) {
      if (!probe.withBodies && cluster.bodiless == 0) continue;
      if (probe.onlyTriggers && cluster.triggers == 0) continue;
      if (cluster.reachStamp != reachStamp_) Measure(cluster);
      const Sphere sphere{cluster.anchor ? cluster.anchor->Position() : kZero, cluster.reach};
      if (bounds.Meets(sphere, probe.direction, probe.distance)) candidates.push_back({&cluster, sphere});
    }
  }
  // With the nearest first, an early hit can shorten the probe before farther clusters are tried.
  // The sort is stable, so ties keep the order they were found in.
  if (probe.distance > 0) {
    std::ranges::stable_sort(candidates, {}, [&](const Candidate& candidate) {
      return glm::dot(candidate.bounds.center, probe.direction);
    });
  }
  return candidates;
}

// The static colliders are solids of no body, each of its layer.
void ColliderIndex::VisitStatic(const Probe& probe, const std::function<void(const Entry&)>& visit) const {
  const auto onMaskedLayer = [&](int layer) {
    return staticOnLayer_[layer] > 0 && (probe.mask & MaskOf(layer));
  };
  if (probe.onlyTriggers ||
      std::ranges::none_of(std::views::iota(0, std::ssize(staticOnLayer_)), onMaskedLayer)) {
    return;
  }
  LeafVisitor visitor(probe.mask, visit);
  const btVector3 way = ToBullet(probe.direction * probe.distance);
  if (probe.shape.IsPoint() && probe.distance > 0) {
    const btVector3 origin = ToBullet(probe.shape.position);
    return btDbvt::rayTest(staticTree_->m_root, origin, origin + way, visitor);
  }
  const auto [low, high] = ExtentOf(probe.shape);
  btDbvtVolume swept = btDbvtVolume::FromMM(low, high);
  // Stretches the box only towards the way: a side from 0 to 1 becomes 0 to 4 for a way of 3, and
  // -3 to 1 for a way of -3.
  swept.SignedExpand(way);
  staticTree_->collideTV(staticTree_->m_root, swept, visitor);
}

void ColliderIndex::FilePending() {
  if (pending_.empty()) return;
  // The list is taken out first because Unfile erases from pending_, which would spoil the loop.
  // Unfile is needed because Measure queues members that are still in a cluster.
  for (Entry* entry : std::exchange(pending_, {})) {
    Unfile(*entry);
    File(*entry);
  }
}

void ColliderIndex::File(Entry& entry) {
  const Collider& collider = *entry.collider;
  entry.layer = collider.object().layer;
  entry.isTrigger = collider.isTrigger;
  entry.body = collider.Body();
  entry.hasBody = static_cast<bool>(entry.body);
  if (collider.isStatic && !entry.isTrigger && !entry.body) {
    // The shape and its box are kept from this moment, so a later move of the collider goes unseen
    // until it is filed again.
    entry.staticShape = collider.WorldShape();
    const auto [low, high] = ExtentOf(entry.staticShape);
    const btVector3 padding(kPadding, kPadding, kPadding);
    entry.leaf = staticTree_->insert(btDbvtVolume::FromMM(low - padding, high + padding), &entry);
    ++staticOnLayer_.at(entry.layer);
    return;
  }
  Object& anchor = entry.body ? entry.body->object() : collider.object();
  auto& clusters = clusters_.at(entry.layer);
  auto cluster = std::ranges::find(clusters, Ref(anchor), &Cluster::anchor);
  if (cluster == clusters.end()) cluster = clusters.insert(cluster, {++lastSerial_, anchor});
  // Kept as an id and not a pointer, since the vector moves its clusters when it grows or loses
  // one.
  entry.cluster = cluster->id;
  cluster->members.push_back(&entry);
  cluster->bodiless += !entry.hasBody;
  cluster->triggers += entry.isTrigger;
  // The index's own stamp starts at 1 and grows, so 0 forces a new measurement that takes in this
  // member.
  cluster->reachStamp = 0;
}

// Undoes File by the values stored in the entry, not the collider's present ones, which may have
// changed since and would upset the counts. On an entry that is only pending it does no more than
// take it off the list.
void ColliderIndex::Unfile(Entry& entry) {
  std::erase(pending_, &entry);
  if (entry.leaf) {
    staticTree_->remove(std::exchange(entry.leaf, nullptr));
    --staticOnLayer_[entry.layer];
  }
  if (!entry.cluster) return;
  auto& clusters = clusters_[entry.layer];
  const auto cluster = std::ranges::find(clusters, std::exchange(entry.cluster, 0), &Cluster::id);
  std::erase(cluster->members, &entry);
  cluster->bodiless -= !entry.hasBody;
  cluster->triggers -= entry.isTrigger;
  if (cluster->members.empty()) clusters.erase(cluster);
}

void ColliderIndex::Measure(Cluster& cluster) {
  const float scale = cluster.anchor ? Largest(cluster.anchor->WorldScale()) : 1;
  cluster.reach = 0;
  cluster.reachStamp = reachStamp_;
  for (Entry* member : cluster.members) {
    const std::optional<Reaches> reaches = ReachesOf(*member->collider, cluster.anchor.Get());
    // Limbs may shift after measuring, so the cluster's sphere gets slack. A member's own sphere
    // needs none, as VisitNear centres it on the object's current position. At scale 1, a limb 1 m
    // out with a reach of 0.5 gives the cluster 2 m and the member 0.51 m.
    const float slack = &member->collider->object() == cluster.anchor.Get() ? 0 : kLimbSlack;
    // One that was taken off its body could be anywhere, until the next search has filed it anew.
    cluster.reach = std::max(cluster.reach, reaches ? reaches->fromAnchor * scale + slack : INFINITY);
    member->reach = reaches ? reaches->fromOwnObject * scale + kPadding : INFINITY;
    if (!reaches && !std::ranges::count(pending_, member)) pending_.push_back(member);
  }
}

}  // namespace engine
