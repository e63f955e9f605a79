// The scenes that start the game and lie between its battles, and the services that live for the run.
#pragma once

#include "engine/scene/object.h"

namespace content {

// The boot scene, "UI", "Clear", the loading panel and the tip bubble.
void RegisterBoot();

void AddSoundService(engine::Object& scene);
void AddPlayerState(engine::Object& scene);

}  // namespace content
