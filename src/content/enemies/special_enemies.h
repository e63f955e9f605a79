// The templates of every enemy but the walkers, and of the dog ally.
#pragma once

#include <string_view>

#include "engine/assets/yaml.h"

namespace content {

void RegisterSpecialEnemies();  // all of them

void RegisterClowns();
void RegisterClownProps();
void RegisterStrongman();

inline constexpr const char* kClownPuff = "Prefab/Effect/clownPuff";
inline constexpr const char* kClownBall = "Prefab/Enemy/ClownBall";
inline constexpr const char* kClownBox = "Prefab/Enemy/ClownBox";

inline constexpr float kClownBallHeight = 1.7f;  // metres above its object, which flies along the ground

inline engine::Yaml SpecialTuning(std::string_view kind) {
  return engine::Yaml::Load("tuning/special_enemies.yaml")[kind];
}

}  // namespace content
