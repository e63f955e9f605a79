// What the reward screens' templates share, and the builders that `RegisterRewards` names.
#pragma once

#include <string_view>
#include <vector>

#include "content/kit/kit.h"
#include "content/store/store_parts.h"
#include "rewards/awards/prize.h"

namespace content {

engine::Sprite RewardArt(std::string_view name);  // RewardArt("wheel") is ui/rewards/wheel.svg
std::vector<engine::Sprite> AwardPictures();      // by rewards::AwardPicture

engine::Sprite PrizePicture(const rewards::Prize& prize);
std::string PrizeCaption(const rewards::Prize& prize);  // the amount, or the gun's name

ui::Widget AddGlow(engine::Object& parent, std::string name, float size);

void BuildAwardPage(engine::Object& root);
void BuildSignInPage(engine::Object& root);
void BuildChestPage(engine::Object& root);
void BuildTaskScreen(engine::Object& root);
void BuildShop(engine::Object& root);
void BuildNotEnoughPage(engine::Object& root);
void BuildSpinBoard(engine::Object& root);

}  // namespace content
