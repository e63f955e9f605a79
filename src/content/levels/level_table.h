// The heads of the level files: what the menus and the level manager know of a level before it loads.
#pragma once

#include <vector>

#include "battle/flow/level_infor.h"
#include "engine/assets/yaml.h"

namespace content {

inline constexpr int kLevelCount = 62;

engine::Yaml LevelFile(int index);

battle::LevelInfor ReadLevelInfor(const engine::Yaml& file);

// A row for every index. One whose file is absent has no scene.
std::vector<battle::LevelInfor> ReadLevelTable();

// The same, read once for the run: the menus' screens are readied before the level manager is made.
const std::vector<battle::LevelInfor>& LevelTable();

}  // namespace content
