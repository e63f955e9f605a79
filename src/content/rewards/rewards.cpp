/*
 * Registers the builders of the reward screens under their template names and holds the lookups
 * they share, which turn a Prize into a picture and a caption. A gunId of 0 or more takes
 * precedence over the prize's type and amount in both lookups.
 */
#include "content/rewards/rewards.h"

#include <fmt/format.h>

#include "content/rewards/reward_parts.h"
#include "engine/assets/yaml.h"

namespace content {

using namespace engine;

namespace {

Yaml GunRecord(int gunId) { return Yaml::Load("tuning/player.yaml")["guns"][gunId]; }

}  // namespace

Sprite RewardArt(std::string_view name) { return fmt::format("ui/rewards/{}.svg", name); }

// The order is the index that Prize::picture uses: diamonds at 0 to 2, gold at 3 to 5, then the
// chips from 6 on in the order of mGunsClips. It needs the player state to exist.
std::vector<Sprite> AwardPictures() {
  std::vector<Sprite> pictures;
  for (const char* name : {"diamonds_0", "diamonds_1", "diamonds_2", "gold_0", "gold_1", "gold_2"})
    pictures.push_back(RewardArt(name));
  for (const data::GunsChip& chips : data::PlayerState().mGunsClips) pictures.push_back(chips.curGunClipImg);
  return pictures;
}

Sprite PrizePicture(const rewards::Prize& prize) {
  if (prize.gunId >= 0) return GunPortrait(prize.gunId);
  // Experience has a picture of its own and skips the list. For the rest, at() throws if the index
  // is out of range.
  return prize.type == data::AwardType::AwardEXP ? RewardArt("experience_bag")
                                                 : AwardPictures().at(prize.picture);
}

std::string PrizeCaption(const rewards::Prize& prize) {
  return prize.gunId >= 0 ? GunRecord(prize.gunId)["name"].Text() : std::to_string(prize.amount);
}

ui::Widget AddGlow(Object& parent, std::string name, float size) {
  return ui::Picture(parent, std::move(name), ui::Art("glow")).Size(size).Tint(ui::kGold).Additive();
}

void RegisterRewards() {
  Template::Register("UI/AwardPagePanel", BuildAwardPage);
  Template::Register("UI/SevenDaySignInPagePanel", BuildSignInPage);
  Template::Register("UI/BoxPanel", BuildChestPage);
  Template::Register("UI/TaskPanel", BuildTaskScreen);
  Template::Register("UI/GoldAndDiamondShopPanel", BuildShop);
  Template::Register("UI/GoldLackPagePanel", BuildNotEnoughPage);
  Template::Register("UI/TurntablePanel", BuildSpinBoard);
}

}  // namespace content
