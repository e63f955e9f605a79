/*
 * Puts the content areas behind one entry point: each area keeps its own registration function,
 * and an area whose call is left out of RegisterAll gets none of its templates or scenes
 * registered through it.
 */
#include "content/content.h"

#include "content/boot/boot.h"
#include "content/enemies/special_enemies.h"
#include "content/enemies/walkers.h"
#include "content/guns/guns.h"
#include "content/hud/hud.h"
#include "content/levels/levels.h"
#include "content/menus/menus.h"
#include "content/props/props.h"
#include "content/results/results.h"
#include "content/rewards/rewards.h"
#include "content/sdk/publisher.h"
#include "content/store/store.h"

namespace content {

void RegisterAll() {
  RegisterPublisher();
  RegisterBoot();
  RegisterMenus();
  RegisterStore();
  RegisterRewards();
  RegisterGuns();
  RegisterProps();
  RegisterWalkers();
  RegisterSpecialEnemies();
  RegisterHud();
  RegisterResults();
  RegisterLevels();
}

}  // namespace content
