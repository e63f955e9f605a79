/*
 * Fills the player state in the boot scene from one tuning file: guns, chips, discounts, shop
 * rewards and special levels. A gun's identifier is its position in the file's list of guns, and
 * chips and discounts refer to it by that number. Moving a gun within the list therefore changes
 * what those entries, and any stored identifier, point to. New guns belong at the end.
 */
#include <fmt/format.h>

#include "content/boot/boot.h"
#include "content/rewards/rewards.h"
#include "data/data_manager.h"
#include "engine/assets/yaml.h"

namespace content {
namespace {

using namespace data;
using engine::Yaml;

engine::Sprite PictureOf(const Yaml& gun) { return fmt::format("ui/guns/{}.png", gun["picture"].Text()); }

SaveGunProperty ReadGun(int id, const Yaml& gun) {
  using enum GameGunType;
  // Prices are optional and count as 0 when left out, so without this check a misspelt "gold"
  // would quietly make the price 0.
  gun.AllowKeys({"name", "picture", "kind", "stars", "role_level", "gold", "diamonds"});
  const auto kind = gun["kind"].OneOf<GameGunType>({{"pistol", 普通手枪},
                                                    {"rifle", 步枪},
                                                    {"shotgun", 散弹枪},
                                                    {"machine gun", 机关枪},
                                                    {"electric", 电枪},
                                                    {"grenade launcher", 榴弹枪}});
  return {.gunId = id,
          .gunLevel = 1,
          .gunName = gun["name"].Text(),
          .isShowAimpoint = kind == 机关枪,
          .aimTime = 0.1f,
          .gunStarNum = gun["stars"].Int(),
          .payDiamond = gun.Get("diamonds", 0),
          .payGold = gun.Get("gold", 0),
          .roleLimit = gun["role_level"].Int(),
          .mGunType = kind};
}

void ReadGuns(DataManager& state, const Yaml& file) {
  const Yaml guns = file["guns"];
  auto& records = state._savePlayers.haveGuns;
  // Cleared so that each record's index equals its gun's identifier. The chips and discounts below
  // are appended without clearing, so this expects a fresh state and a single call.
  records.clear();
  for (int id = 0; id < guns.Size(); ++id) records.push_back(ReadGun(id, guns[id]));

  for (const Yaml& chips : file["chips"].Items()) {
    const int id = chips["gun"].Int();
    state.mGunsClips.push_back(
        {.gunId = id, .needGunClip = chips["needed"].Int(), .curGunClipImg = PictureOf(guns[id])});
  }
  for (const Yaml& offer : file["discounts"].Items()) {
    const int id = offer["gun"].Int();
    // Name, stars and prices are read from the gun's own entry, so an offer cannot drift from the
    // shop. Prices are halved in whole numbers: 75 becomes 37, and a currency the gun is not sold
    // for stays 0.
    const SaveGunProperty gun = ReadGun(id, guns[id]);
    state.reconmendGun.push_back({.gunId = id,
                                  .gunNane = gun.gunName,
                                  .goldPrice = gun.payGold / 2,
                                  .daimendPrice = gun.payDiamond / 2,
                                  .starNum = gun.gunStarNum,
                                  .gunImg = PictureOf(guns[id]),
                                  .gunTextureId = offer["award_picture"].Int()});
  }
}

}  // namespace

void AddPlayerState(engine::Object& scene) {
  const Yaml file = Yaml::Load("tuning/player.yaml");
  auto& state = scene.AddChild("DataManager").Add<DataManager>();
  ReadGuns(state, file);

  const Yaml shop = file["shop"];
  state.PayConfigItems = {{ItemIdEnum::ShopVideoJinBi, shop["video_gold"].Int()},
                          {ItemIdEnum::ShopVideoZuanShi, shop["video_diamonds"].Int()}};
  state.awardLevelId = file["award_level"].Int();
  state.snipeId = file["sniper_level"].Int();
  state.maxSnipeLevelNum = file["sniper_levels"].Int();
  // The file must list at least two levels here; further ones are not read.
  state.demoGunRecomd1 = file["lent_gun_levels"][0].Int();
  state.demoGunRecomd2 = file["lent_gun_levels"][1].Int();
  state.headKillScor = file["head_kill_score"].Int();
  state.score = file["kill_score"].Int();
  // `RegisterBoot` registers this name together with the boot scene, so it is known by the time
  // that scene is built.
  state.tipObj = engine::Template::Load("UI/Tip");

  // The pool is filled before the task manager joins the state on the same object.
  FillTaskPool(state);
  AddTaskManager(state.object());
}

}  // namespace content
