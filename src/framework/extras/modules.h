// Logic modules with a life cycle, and their registry.
#pragma once

#include <map>
#include <string>
#include <typeinfo>

#include "framework/object_state.h"
#include "framework/singleton.h"

namespace framework {

enum class EnumRegisterMode { NotRegister, AutoRegister, AlreadyRegister };

class BaseModule {
 public:
  virtual ~BaseModule() = default;

  StateChangedEvent<BaseModule> StateChanged;

  EnumObjectState mObjectState() const { return objectState; }
  void mObjectState(EnumObjectState state);

  // Whether `Load` registers it. It cannot be changed while it is registered.
  bool mAutoRegister() const { return registerMode != EnumRegisterMode::NotRegister; }
  void mAutoRegister(bool automatic);
  bool mHasRegistered() const { return registerMode == EnumRegisterMode::AlreadyRegister; }

  void Load();  // only once
  void Release();

 protected:
  virtual void OnStateChanged(EnumObjectState /*newState*/, EnumObjectState /*oldState*/) {}
  virtual void OnLoad() {}
  virtual void OnRelease() {}

 private:
  EnumObjectState objectState = EnumObjectState::Initial;
  EnumRegisterMode registerMode = EnumRegisterMode::NotRegister;
};

// It owns nothing: a module must be unregistered before it ends. The default key is the type's name.
class ModuleManager : public Singleton<ModuleManager> {
 public:
  BaseModule* Get(const std::string& key) const;
  template <typename T>
  T* Get() const {
    return dynamic_cast<T*>(Get(typeid(T).name()));
  }

  // The first module under a key stays.
  void Register(BaseModule& module) { Register(typeid(module).name(), module); }
  void Register(const std::string& key, BaseModule& module) { dicModules.try_emplace(key, &module); }

  // These release what they remove.
  void UnRegister(BaseModule& module) { UnRegister(typeid(module).name()); }
  void UnRegister(const std::string& key);
  void UnRegisterAll();

 private:
  std::map<std::string, BaseModule*> dicModules;
};

}  // namespace framework
