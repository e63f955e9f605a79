/*
 * Gathers what a script can ask of the game into one JSON object, and opens panels by identifier.
 * The panel history belongs to the player's data, which State reads and OpenPanel may extend.
 */
#include "playtest/state.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "playtest/battle.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using data::DataManager;
using framework::EnumUIType;

std::vector<std::string> Names(const std::vector<EnumUIType>& panels) {
  std::vector<std::string> names;
  for (const EnumUIType panel : panels) names.push_back(ToString(panel));
  return names;
}

}  // namespace

std::vector<std::string> OpenPanels() { return Names(framework::UIManager::mInstance().OpenPanels()); }

Json State() {
  const DataManager* player = DataManager::Instance.Get();  // the SDK's test scene has none
  Json state{{"panels", OpenPanels()}, {"history", player ? Names(player->uiPanels) : Names({})}};
  // Merges the battle's keys into the top level, where a key of the same name would replace the
  // one above.
  state.update(BattleState());
  state.update({{"timeScale", engine::Time::Scale()},
                {"texts", engine::VisibleTexts()},
                {"objects", engine::Scene::ObjectCount()}});
  return state;
}

void OpenPanel(const std::string& identifier) {
  const EnumUIType panel = framework::ParseUIType(identifier);
  // Checked before opening, so a panel without a template fails with the history unchanged.
  if (!engine::Template::Find(framework::UIPathDefines::GetPrefabPathByType(panel))) {
    throw Failure("there is no panel " + identifier);
  }
  framework::OpenUI(panel);
  // Looked at only after opening, so a panel that has just added itself is not listed twice.
  // Reopening the panel that is already last adds no entry either.
  if (data::LastPanel() != panel) data::PlayerState().uiPanels.push_back(panel);  // some append themselves
}

}  // namespace playtest
