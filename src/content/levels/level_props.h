// Places what stands round a route point, and what the player sets off by reaching it.
#pragma once

#include <vector>

#include "battle/flow/camera_event.h"
#include "content/levels/site.h"

namespace content {

// In an endless level the crates are hidden, and join `awardBoxes`.
void AddProp(Site& site, const engine::Yaml& prop, std::vector<engine::Ref<engine::Object>>& awardBoxes);

// Both add triggers at `place`, a point of the path.
void AddTowerTip(engine::Object& place);
void AddHappenings(Site& site, const engine::Yaml& routePoint, engine::Object& place);

// The scripted flight of the camera to the player's eye, dormant.
battle::GameCameraEvent& AddCameraShot(Site& site, const engine::Yaml& shot);

}  // namespace content
