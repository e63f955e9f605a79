// Draws things unseen before they are first needed. A driver builds a shader for each combination of
// program, textures and blending when it first meets it, which would make a first shot stutter.
#pragma once

#include <span>

#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace engine {

// The models and textures that were loaded since the last call.
void WarmUpFreshAssets();

// The objects' lightmapped meshes that were never drawn, whether they are in view or not.
void WarmUpScenery(std::span<Object* const> objects, const Atmosphere& atmosphere);

// Gives back the memory that readying new scenery or screens needed, and what has long lain free on the
// heap. For the end of a frame; tells whether the frame readied anything.
bool TidyMemory();

// Readying something left decoded data freed on the heap, for the frame's end to give back.
void NoteScraps();

}  // namespace engine
