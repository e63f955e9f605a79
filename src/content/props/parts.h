// What the props' templates share.
#pragma once

#include <string_view>

#include "engine/assets/model.h"
#include "engine/assets/yaml.h"
#include "engine/scene/object.h"

namespace content::props {

engine::Yaml Tuning(std::string_view prop);  // its section of tuning/props.yaml
engine::Object& AddPropModel(engine::Object& parent, std::string_view name);
engine::ModelPtr LoadPropModel(std::string_view name);

// Makes shots and loose bodies stop at the object's colliders, and know them by `tag`.
void MakeTarget(engine::Object& object, const char* tag);

void RegisterExplosives();
void RegisterCrates();
void RegisterTraps();

}  // namespace content::props
