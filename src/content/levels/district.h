// The five districts: scenery, solid ground, light and named places, from assets/districts/NAME/.
#pragma once

#include <array>
#include <string>

#include "engine/assets/yaml.h"
#include "engine/scene/object.h"

namespace content {

inline constexpr std::array kDistricts{"old_town", "hospital", "docks", "farm", "fairground"};

// The templates that "SceneModel" names.
void RegisterScenery();

// Adds the district's light, its colliders with the navigation mesh, and the recorder of its scenery.
void AddDistrict(engine::Object& scene, const std::string& district);

engine::Yaml DistrictPlaces(const std::string& district);

}  // namespace content
