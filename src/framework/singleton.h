// The two bases of services that exist once, and the host of routines that must outlive panels and scenes.
#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/service.h"
#include "engine/scene/object.h"
#include "framework/debug_util.h"

namespace framework {

// A plain object, made on first use. T is the derived class itself.
template <typename T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T& mInstance() {
    std::unique_ptr<T>& instance = Instance();
    if (!instance) {
      auto created = std::make_unique<T>();
      static_cast<Singleton&>(*created).Init();
      instance = std::move(created);
    }
    return *instance;
  }

 protected:
  Singleton() {
    if (Instance()) {
      DebugUtil::Debug(std::string("This ") + typeid(T).name() + " Singleton Instance is not null !!!");
    }
  }

  // Runs before the instance is registered, so it must not ask for its own `mInstance`.
  virtual void Init() {}

 private:
  static std::unique_ptr<T>& Instance() { return engine::Service<std::unique_ptr<T>>(); }
};

// The active object of that name, or a new one that survives scene loads.
engine::Object& FindOrCreateKept(const std::string& name);

// A component, added on first use to the one shared object that survives scene loads.
template <typename T>
class DDOLSingleton : public engine::Component {
 public:
  static T& mInstance() {
    if (!instance) instance = FindOrCreateKept("DDOLGameObject").template Add<T>();
    return *instance;
  }

 private:
  void OnQuit() override { instance = nullptr; }

  static inline engine::Ref<T> instance;
};

class CoroutineController : public DDOLSingleton<CoroutineController> {};

// The component in `registered`; else the first T of the scene, or a new one on an object called `name`.
template <typename T>
T& FindOrCreate(engine::Ref<T>& registered, const char* name) {
  if (!registered) registered = engine::Object::FindInScene<T>();
  if (!registered) registered = engine::Object::Create(name).Add<T>();
  return *registered;
}

struct MethodExtension {
  template <typename T>
  static T& GetOrAddComponent(engine::Object& go) {
    return go.GetOrAdd<T>();
  }

  // What follows the last `value`, a separator of one character; all of `str` when it has none.
  static std::string GetSubString(const std::string& str, const std::string& value) {
    return str.substr(str.rfind(value) + 1);
  }
};

}  // namespace framework
