/*
 * Gives the prop builders their tuning, their models and the marks of a target, and registers the
 * three groups of prop templates.
 */
#include "content/props/props.h"

#include <fmt/format.h>

#include "content/props/parts.h"
#include "data/const_data.h"
#include "engine/assets/model.h"

namespace content {

using namespace engine;

Yaml props::Tuning(std::string_view prop) { return Yaml::Load("tuning/props.yaml")[prop]; }

Object& props::AddPropModel(Object& parent, std::string_view name) {
  return AddModel(parent, *LoadPropModel(name));
}

// The name "crate" stands for models/props/crate.glb.
ModelPtr props::LoadPropModel(std::string_view name) {
  return LoadModel(fmt::format("models/props/{}.glb", name));
}

void props::MakeTarget(Object& object, const char* tag) {
  // The layer goes on this object alone, so child colliders need their own call.
  object.layer = data::ConstData::GroundLayer;
  object.tag = tag;
}

void RegisterProps() {
  props::RegisterExplosives();
  props::RegisterCrates();
  props::RegisterTraps();
}

}  // namespace content
