/*
 * Returns a found object unchanged and marks only a newly created one to survive scene loads.
 */
#include "framework/singleton.h"

namespace framework {

engine::Object& FindOrCreateKept(const std::string& name) {
  if (engine::Object* found = engine::Object::FindInScene(name)) return *found;
  engine::Object& created = engine::Object::Create(name);
  created.KeepAcrossScenes();
  return created;
}

}  // namespace framework
