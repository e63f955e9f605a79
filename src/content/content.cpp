#include "content/content.h"

#include "engine/scene/scene.h"

namespace content {

void RegisterAll() {
  engine::Scene::Register(kBootScene, [](engine::Object&) {});
}

}  // namespace content
