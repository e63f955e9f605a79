// Finding things by the names that scripts use. A copy of a template answers to the template's name, and
// "Panel/name" is an object of that name anywhere below one named Panel.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace playtest {

engine::Ref<engine::Object> FindVisible(const std::string& name);  // the topmost one, or empty

bool IsShowing(const std::string& name);  // an open panel or a visible object

}  // namespace playtest
