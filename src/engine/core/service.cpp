/*
 * Keeps the adopted services in order of adoption and destroys them in reverse, clearing each slot
 * afterwards.
 */
#include "engine/core/service.h"

#include <vector>

namespace engine::internal {
namespace {

struct Adopted {
  std::shared_ptr<void> service;
  void** slot;
};

std::vector<Adopted>& Services() {
  static std::vector<Adopted> services;
  return services;
}

}  // namespace

void AdoptService(std::shared_ptr<void> service, void** slot) {
  *slot = service.get();
  Services().push_back({std::move(service), slot});
}

void EndServices() {
  while (!Services().empty()) {
    // Taken off the list before it is destroyed, so a destructor may adopt another service, which
    // this loop then ends too.
    Adopted last = std::move(Services().back());
    Services().pop_back();
    last.service.reset();
    *last.slot = nullptr;
  }
}

}  // namespace engine::internal
