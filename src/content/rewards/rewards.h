// The templates of the award pop-up, chests, shop, daily tasks, sign-in, spin board and wheel.
#pragma once

#include "data/data_manager.h"
#include "engine/scene/object.h"

namespace content {

void RegisterRewards();

// Fills in the task pool and the day's empty choice, from tuning/tasks.yaml, before the state is created.
void FillTaskPool(data::DataManager& state);

// Adds the task counters to an object that is kept across scenes, after the player state.
void AddTaskManager(engine::Object& host);

// The level choice's page that pays diamonds for videos: a hidden last child, which hides itself again.
engine::Object& AddVideoGiftPage(engine::Object& parent);

}  // namespace content
