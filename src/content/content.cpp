#include "content/content.h"

#include "content/boot/boot.h"
#include "content/menus/menus.h"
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
}

}  // namespace content
