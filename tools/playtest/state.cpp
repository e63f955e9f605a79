#include "playtest/state.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/queries.h"
#include "playtest/session.h"

namespace playtest {

std::vector<std::string> OpenPanels() { return {}; }

Json State() {
  return {{"timeScale", engine::Time::Scale()},
          {"texts", engine::VisibleTexts()},
          {"objects", engine::Scene::ObjectCount()}};
}

void OpenPanel(const std::string& identifier) { throw Failure("there is no panel " + identifier); }

}  // namespace playtest
