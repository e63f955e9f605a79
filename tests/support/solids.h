// Plain scenery for tests that cast, drop or walk.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

// An object at the top of the scene with one collider of default size.
template <class Kind>
Kind& AddSolid(const char* name, engine::Vec3 position, const char* layer = "Default") {
  engine::Object& object = engine::Object::Create(name);
  object.layer = engine::LayerNumber(layer);
  object.SetPosition(position);
  return object.Add<Kind>();
}

// A square of two triangles at y = 0, on the layer "Ground".
inline engine::MeshCollider& AddGround(float size) {
  auto& ground = AddSolid<engine::MeshCollider>("ground", engine::kZero, "Ground");
  const float half = size / 2;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->positions = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  ground.mesh = mesh;
  return ground;
}
