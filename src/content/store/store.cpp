/*
 * Ties six panel names to the functions that fill them, so that a template looked up by one of
 * these names is built by the matching `Build` function.
 */
#include "content/store/store.h"

#include "content/store/store_parts.h"
#include "engine/scene/template.h"

namespace content {

void RegisterStore() {
  using engine::Template;
  Template::Register("UI/GunStorePagePanel", BuildGunStore);
  Template::Register("UI/UpdratePanel", BuildLevelUpPage);
  Template::Register("UI/GunUpgradePanel", BuildGunUpgradeView);
  Template::Register("UI/GunSkinPanel", BuildSkinCarousel);
  Template::Register("UI/RoleupgradePanel", BuildRoleView);
  Template::Register("UI/TrueGunColumnPagePanel", BuildColumnPage);
}

}  // namespace content
