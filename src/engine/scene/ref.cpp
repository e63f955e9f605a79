/*
 * Hands each referable a slot whose generation tells a `Ref` whether its target still lives.
 * Expired slots go back to `vacant` for reuse.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Shared by all worlds, so that a reference left over from one is empty in the next.
struct Slots {
  // A deque, because growing it at the end leaves the slots' addresses valid.
  std::deque<internal::Slot> all;
  std::vector<internal::Slot*> vacant;
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Referable::Referable() {
  Slots& slots = TheSlots();
  if (slots.vacant.empty()) slots.vacant.push_back(&slots.all.emplace_back());
  slot_ = slots.vacant.back();
  slots.vacant.pop_back();
}

void Referable::Expire() {
  // The destructor calls this again after an early expiry, and the slot must not become vacant
  // twice.
  if (!slot_) return;
  ++slot_->generation;
  TheSlots().vacant.push_back(slot_);
  slot_ = nullptr;
}

void internal::ThrowEmptyRef(const std::type_info& pointerType) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = readable ? readable.get() : pointerType.name();
  if (name.ends_with('*')) name.remove_suffix(1);
  throw std::logic_error(fmt::format("an empty reference to {} was used", name));
}

}  // namespace engine
