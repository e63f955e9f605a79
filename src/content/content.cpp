#include "content/content.h"

#include "content/sdk/publisher.h"
#include "engine/scene/scene.h"

namespace content {

void RegisterAll() {
  RegisterPublisher();
  engine::Scene::Register(kBootScene, [](engine::Object&) {});
}

}  // namespace content
