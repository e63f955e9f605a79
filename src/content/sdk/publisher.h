// The publisher's share of the scenes and screens.
#pragma once

#include <string>

#include "content/kit/widget.h"
#include "sdk/promotion/promotion_manager.h"
#include "sdk/sdk_callback.h"

namespace content {

inline constexpr const char* kSdkTestScene = "SdkTest";

// The offline publisher's card and notice, and the test panel's scene.
void RegisterPublisher();

// For the boot scene: the SDK's manager, the promotion list and its detail view, all kept for the run.
void AddPublisher(engine::Object& scene, sdk::GameLevelQuery gameLevel = {});

// Hidden until its screen shows it. An icon is 80 x 80 and a banner 240 x 80.
ui::Widget PromotionButton(engine::Object& parent, std::string name, sdk::PromotionPos pos,
                           sdk::PromotionType type = sdk::PromotionType::ICON, bool hasDetail = false);

}  // namespace content
