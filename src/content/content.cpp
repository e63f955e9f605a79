#include "content/content.h"

#include "content/boot/boot.h"
#include "content/sdk/publisher.h"

namespace content {

void RegisterAll() {
  RegisterPublisher();
  RegisterBoot();
}

}  // namespace content
