/*
 * Finds colliders that have newly met a trigger and tells both sides. Seek retraces the last
 * travel of each trigger and moving solid and gathers contacts; Step reduces these to one for each
 * pair, drops pairs that were already there in the step before, and has Report deliver the rest by
 * distance. It reads the travel of this step, so bodies must have moved first.
 */
#include "engine/physics/triggers.h"

#include <algorithm>
#include <tuple>

#include "engine/core/time.h"

namespace engine {
namespace {

using Entry = ColliderIndex::Entry;

bool IsNew(const Entry& entry) { return entry.enabledStep == Time::Steps(); }

Vec3 TravelOf(const Entry& entry) { return entry.body ? entry.body->Travel() : kZero; }

void Tell(const Ref<Collider>& listener, const Ref<Collider>& other) {
  if (listener && other) listener->object().SendTriggerEnter(*other);
  // The call above may run game code that removes either one, so both are checked again before the
  // body's object hears of it.
  if (!listener || !other) return;
  RigidBody* body = listener->Body();
  if (body && &body->object() != &listener->object()) body->object().SendTriggerEnter(*other);
}

}  // namespace

void Triggers::Step() {
  // Triggers look for what is in them; flying solids look for triggers that they passed through.
  std::vector<Contact> contacts;
  for (const auto& entry : Service<ColliderIndex>().Entries()) {
    if ((entry->isTrigger || TravelOf(*entry) != kZero) && !IsNew(*entry)) Seek(*entry, contacts);
  }

  // A pair may have been found from both sides: the side that flew knows where they met.
  std::ranges::stable_sort(contacts, {},
                           [](const Contact& c) { return std::pair(c.pair, c.overshoot == kZero); });
  contacts.erase(std::ranges::unique(contacts, {}, &Contact::pair).begin(), contacts.end());

  const std::vector<Pair> before = std::exchange(overlapping_, {});
  // The contacts are still in pair order here, which the binary search of the next step needs;
  // sorting by distance has to come later.
  for (const Contact& contact : contacts) overlapping_.push_back(contact.pair);
  std::erase_if(contacts, [&](const Contact& c) { return std::ranges::binary_search(before, c.pair); });
  std::ranges::stable_sort(contacts, {}, &Contact::distance);
  for (const Contact& contact : contacts) Report(contact);
}

void Triggers::Seek(const Entry& seeker, std::vector<Contact>& contacts) {
  const Vec3 travel = TravelOf(seeker);
  ColliderIndex::Probe probe{.shape = seeker.WorldShape(),
                             .direction = Normalized(travel),
                             .distance = glm::length(travel),
                             .mask = ~MaskOf(seeker.layer) | MaskOf("Default"),
                             .withStatic = seeker.isTrigger && seeker.body,
                             .onlyTriggers = !seeker.isTrigger};
  // Goes back to where the travel began, so that the sweep covers the path just flown. Without
  // travel it is a plain overlap test.
  probe.shape.position -= travel;
  Service<ColliderIndex>().VisitNear(probe, [&](const Entry& other) {
    if (&other == &seeker || IsNew(other) || !(seeker.isTrigger || other.isTrigger)) return;
    if (seeker.body && seeker.body == other.body) return;
    const std::optional<Impact> impact =
        Sweep(probe.shape, probe.direction, probe.distance, other.WorldShape());
    if (!impact) return;
    // Ordering the serials gives the same key whichever side sought. A travel of 2 m with contact
    // at 0.5 m leaves an overshoot of 1.5 m.
    contacts.push_back({std::minmax(seeker.serial, other.serial), seeker.collider, other.collider,
                        impact->distance, travel - probe.direction * impact->distance});
  });
}

void Triggers::Report(const Contact& contact) {
  const auto running = [](const Ref<Collider>& collider) { return collider && collider->IsRunning(); };
  // An earlier report may have switched either of them off.
  if (!running(contact.seeker) || !running(contact.other)) return;

  // A flying body hears of it where it happened, so that a grenade bursts on the wall, not behind it.
  RigidBody* body = contact.overshoot == kZero ? nullptr : contact.seeker->Body();
  const Ref<Object> flier = body ? &body->object() : nullptr;
  const Vec3 end = flier ? flier->Position() : kZero;
  if (flier) flier->SetPosition(end - contact.overshoot);
  const Vec3 meeting = flier ? flier->Position() : kZero;

  Tell(contact.seeker, contact.other);
  Tell(contact.other, contact.seeker);
  // If a listener moved the flier, that place stands; otherwise it returns to where its flight
  // ended.
  if (flier && flier->Position() == meeting) flier->SetPosition(end);
}

}  // namespace engine
