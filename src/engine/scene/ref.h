// References into the scene that own nothing and notice when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {
namespace internal {

// A slot's generation moves on when its tenant goes. Slots are reused but never freed.
struct Slot {
  std::uint32_t generation = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace internal

// The base of what a `Ref` can point at: objects and components.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable();
  ~Referable() { Expire(); }

  // Every `Ref` to this, old or new, is empty from now on.
  void Expire();

 private:
  template <typename T>
  friend class Ref;

  internal::Slot* slot_;
};

// Tests false when it was never set and once its target has been destroyed; using it then throws.
// T may be only declared wherever the reference is merely held, copied or tested.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target_(target) {
    if (target) slot_ = static_cast<const Referable*>(target)->slot_;
    if (slot_) generation_ = slot_->generation;
  }

  template <typename Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  // Null when empty. Do not keep the pointer beyond the step.
  T* Get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) internal::ThrowEmptyRef(typeid(T*));
    return target;
  }

  // Empty when the target is no `Other`.
  template <typename Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  const internal::Slot* slot_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
