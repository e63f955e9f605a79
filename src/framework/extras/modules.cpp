/*
 * Takes a module from Initial through Loading to Ready, and to Disabled on release, and keeps a
 * registry of modules by key. Release and unregistering call each other, so the order of their
 * steps matters.
 */
#include "framework/extras/modules.h"

namespace framework {

void BaseModule::mObjectState(EnumObjectState state) {
  if (state == objectState) return;
  // The new state is stored first, so subscribers that ask the module already see it.
  const EnumObjectState oldState = std::exchange(objectState, state);
  StateChanged(*this, state, oldState);
  OnStateChanged(objectState, oldState);
}

void BaseModule::mAutoRegister(bool automatic) {
  if (!mHasRegistered())
    registerMode = automatic ? EnumRegisterMode::AutoRegister : EnumRegisterMode::NotRegister;
}

void BaseModule::Load() {
  if (objectState != EnumObjectState::Initial) return;
  mObjectState(EnumObjectState::Loading);
  if (registerMode == EnumRegisterMode::AutoRegister) {
    ModuleManager::mInstance().Register(*this);
    registerMode = EnumRegisterMode::AlreadyRegister;
  }
  OnLoad();
  mObjectState(EnumObjectState::Ready);
}

void BaseModule::Release() {
  if (objectState == EnumObjectState::Disabled) return;
  // Must come before `UnRegister`, which calls `Release` again: the check above then ends that
  // inner call instead of recursing without end.
  mObjectState(EnumObjectState::Disabled);
  if (mHasRegistered()) {
    ModuleManager::mInstance().UnRegister(*this);
    registerMode = EnumRegisterMode::AutoRegister;
  }
  OnRelease();
}

BaseModule* ModuleManager::Get(const std::string& key) const {
  const auto found = dicModules.find(key);
  return found == dicModules.end() ? nullptr : found->second;
}

void ModuleManager::UnRegister(const std::string& key) {
  if (BaseModule* module = Get(key)) module->Release();
  dicModules.erase(key);
}

void ModuleManager::UnRegisterAll() {
  // Walks a copy, because `UnRegister` erases from the map itself.
  for (const auto& [key, module] : std::map(dicModules)) UnRegister(key);
  dicModules.clear();
}

}  // namespace framework
