// The one way from a battle back to the menus, for every panel that offers it.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hud {

class ExitPanel : public engine::Component {
 public:
  void OnClickExitSure();

  // Empties the scene behind the loading panel, closes the in-battle screen and goes on to a menu.
  engine::Routine StartGoBackCapter();

 protected:
  virtual void OpenNextPanel() = 0;

  // The level choice, with a history that holds only the title panel before it.
  static void StartOverAtLevelChoice(const std::string& fromPage);
};

// Before any scene load that ends a battle: ends pauses and slow motion and hides every pooled object.
void ClearBattleLeftovers();

void LogNextPage(const std::string& from, const std::string& to);

}  // namespace hud
