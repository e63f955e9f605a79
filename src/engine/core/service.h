// State that exists once in a world. Nothing that changes is kept in a static variable (a `Ref` aside,
// which expires by itself), so a new `World` always starts clean.
#pragma once

#include <memory>

namespace engine {
namespace internal {

// Registers `service` for `EndServices`, which also clears `slot`.
void AdoptService(std::shared_ptr<void> service, void** slot);

// Destroys the services, newest first.
void EndServices();

template <typename T>
inline void* serviceSlot = nullptr;

}  // namespace internal

// The world's one T, default-constructed on first use and valid until the world ends. Services end
// after every scene object, newest first.
template <typename T>
T& Service() {
  void*& slot = internal::serviceSlot<T>;
  if (!slot) [[unlikely]] {
    internal::AdoptService(std::make_shared<T>(), &slot);
  }
  return *static_cast<T*>(slot);
}

// The world's T, or null while nothing has asked for it.
template <typename T>
T* ExistingService() {
  return static_cast<T*>(internal::serviceSlot<T>);
}

}  // namespace engine
