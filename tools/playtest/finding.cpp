/*
 * Looks up objects on the screen by script name, testing each visible one against the name and,
 * for a path, against its ancestors.
 */
#include "playtest/finding.h"

#include <algorithm>

#include "engine/ui/queries.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using engine::Object;

// "Pig 12" becomes "Pig", but "gun1" stays whole, as no space stands before its digits, and so
// does a name of digits alone.
std::string_view WithoutSerial(std::string_view name) {
  const size_t last = name.find_last_not_of("0123456789");
  return last != name.npos && name[last] == ' ' ? name.substr(0, last) : name;
}

bool Matches(const Object& object, std::string_view path) {
  const auto isNamed = [&](std::string_view name) {
    return object.name == name || WithoutSerial(object.name) == name;
  };
  if (isNamed(path)) return true;
  const size_t slash = path.rfind('/');
  if (slash == path.npos || !isNamed(path.substr(slash + 1))) return false;
  // Any ancestor may match the rest of the path, so "A/C" also finds a C inside a B inside A.
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

engine::Ref<Object> FindVisible(const std::string& name) {
  engine::Ref<Object> topmost;
  for (const engine::Ref<Object>& object : engine::VisibleObjects()) {
    // Later matches replace earlier ones, so the result depends on the order of VisibleObjects.
    if (Matches(*object, name)) topmost = object;
  }
  return topmost;
}

bool IsShowing(const std::string& name) {
  return std::ranges::count(OpenPanels(), name) > 0 || FindVisible(name);
}

}  // namespace playtest
