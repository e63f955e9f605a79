// The kinds of enemy that a level file can name.
#pragma once

#include <algorithm>
#include <string_view>

#include "enemies/enemy_types.h"

namespace content {

// What a kind needs from the level to get about.
enum class Gait {
  kWalks,    // over the navigation mesh to its victim
  kThrows,   // over the mesh to a spot, from which it attacks
  kCrawls,   // along a path, over any surface
  kDances,   // straight from one of its points to another
  kMarches,  // along a path on the ground
};

struct EnemyKind {
  std::string_view name;  // its template is "Enemies/" plus this
  enemies::MonsterId monster;
  Gait gait;

  bool IsBoss() const { return gait == Gait::kDances || gait == Gait::kMarches; }
};

inline constexpr EnemyKind kEnemyKinds[] = {
    {"thin_walker", enemies::MonsterId::瘦普通怪, Gait::kWalks},
    {"fat_butcher", enemies::MonsterId::胖普通怪, Gait::kWalks},
    {"nurse", enemies::MonsterId::女普通怪, Gait::kWalks},
    {"bad_dog", enemies::MonsterId::BadDog, Gait::kWalks},
    {"spitter", enemies::MonsterId::远程怪, Gait::kThrows},
    {"barrel_thrower", enemies::MonsterId::远程怪, Gait::kThrows},
    {"crawler", enemies::MonsterId::爬行怪, Gait::kCrawls},
    {"clown_j", enemies::MonsterId::小丑怪J, Gait::kDances},
    {"clown_k", enemies::MonsterId::小丑怪K, Gait::kDances},
    {"strongman", enemies::MonsterId::Boss, Gait::kMarches},
};

// Null for any other name.
inline const EnemyKind* FindEnemyKind(std::string_view name) {
  const EnemyKind* kind = std::ranges::find(kEnemyKinds, name, &EnemyKind::name);
  return kind == std::end(kEnemyKinds) ? nullptr : kind;
}

}  // namespace content
