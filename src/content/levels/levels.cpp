/*
 * Registers one battle scene for each district and makes the managers that the battles rely on.
 * The managers are added from the menu scene by AddBattleManagers, before a battle is entered,
 * because the loader uses the level manager's instance. When a district's scene is built,
 * BuildBattleScene puts up the scenery, the camera rig and a disabled player manager; LevelLoader
 * then lays out the selected level and enables that manager last.
 */
#include "content/levels/levels.h"

#include <fmt/format.h>

#include "battle/camera/camera_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/scenery/do_record.h"
#include "content/boot/screens_ahead.h"
#include "content/hud/hud.h"
#include "content/levels/district.h"
#include "content/levels/figures.h"
#include "content/levels/level_route.h"
#include "content/levels/level_table.h"
#include "data/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "framework/pools/pool.h"
#include "framework/time_scale.h"

namespace content {

using namespace battle;
using namespace engine;

namespace {

constexpr float kViewDistance = 100;  // metres: just behind the fog
// The ids run without a gap from 0 to 18.
constexpr int kGunCount = 19;
constexpr int kSkillGuns[] = {102, 103};

// Degrees that the view may turn from the player's heading. Enemies can end up on any side of him, except
// round a sniper's perch.
constexpr float kFreeTurn = 180;
constexpr float kSniperTurn = 100;

// Pairs the name of a template under Prefab/Effect/ with the field that receives it, so a new
// effect takes one row here and no further code. The names are asset names and must match the
// files letter for letter.
constexpr std::pair<const char*, Template GameManager::*> kEffects[] = {
    {"oilBoxDestroyEffect", &GameManager::oilBoxDestroyEffect},
    {"bulletHoleEffect", &GameManager::bulletHoleEffect},
    {"LiudanbulletHoleEffect", &GameManager::LiudanbulletHoleEffect},
    {"barrelHitEffect", &GameManager::barrelHitEffect},
    {"ironHitEffect", &GameManager::ironHitEffect},
    {"bookHitEffect", &GameManager::bookHitEffect},
    {"headbloodEffect", &GameManager::headbloodEffect},
    {"hpAddEffect", &GameManager::hpAddEffect},
    {"enemyLockedIma", &GameManager::enemyLockedIma},
    {"iceEnemyDeadEffect", &GameManager::iceEnemyDeadEffect},
    {"enemyDeadGroundEffect", &GameManager::enemyDeadGroundEffect},
    {"fireBallEffect", &GameManager::fireBallEffect},
    {"pigHeadShowObj", &GameManager::pigHeadShowObj},
    {"dogObj", &GameManager::dogObj},
    {"enemyWenHaoObj", &GameManager::enemyWenHaoObj},
    {"crawlEnemyDeadEffectObj", &GameManager::crawlEnemyDeadEffectObj},
    {"clownEnemySwordEffect", &GameManager::clownEnemySwordEffect}};

// Lays the selected level out in its district, and starts the player manager once all the scenery stands,
// so that the loading panel hides its building.
class LevelLoader : public Component {
  // Starts the routine as soon as the component is made, so the player manager must be on the
  // object before it.
  void OnCreate() override { Start(Load()); }

  Routine Load() {
    // The battle that was left stayed behind the loading panel, and may have left its marks.
    framework::TimeScale::Reset();
    LevelManager::instance->KillInit();
    LevelManager::instance->InitData();
    CameraManager::instance->cameraAngleRange = IsLevelKind(ChapterType::狙击关卡) ? kSniperTurn : kFreeTurn;

    const int index = data::PlayerState().curSelectChapterI;
    auto& manager = *object().Get<PlayerManager>();
    // The level is built in one go, before the first wait. The district has to be in the scene by
    // now, since the route is checked against its navigation mesh and scenery.
    manager.playerCreats = {BuildLevel(LevelFile(index), index)};
    // The routine pauses here until the scenery has been loaded; only then may the player manager
    // run, with its level already in place.
    co_await DoRecord::Instance->loading;
    manager.SetEnabled(true);
  }
};

void BuildBattleScene(Object& scene, const std::string& district) {
  // The district goes first: what comes later, above all the level, is placed in it.
  AddDistrict(scene, district);
  Template::PreloadAll("Prefab/");
  ReadyBattleScreens();
  Template::Load("Battle/CameraRig").Instantiate(&scene).GetInChildren<Camera>()->farPlane = kViewDistance;

  Object& start = scene.AddChild("PlayerManager");
  auto& manager = start.Add<PlayerManager>();
  manager.playerPre = Template::Load("Battle/Player");
  // Disabled before the loader is added, so that it cannot start without a level.
  manager.SetEnabled(false);
  start.Add<LevelLoader>();
}

void AddGameManager(Object& scene) {
  auto& game = scene.AddChild("GameManager").Add<GameManager>();
  const auto gun = [](int id) { return Template::Load(fmt::format("Guns/{}", id)); };
  // Added in order of id, so that the index in `playerGunPre` is the gun's id. The skill guns have
  // ids far outside that range and get a list of their own.
  for (int id = 0; id < kGunCount; ++id) game.playerGunPre.push_back(gun(id));
  for (const int id : kSkillGuns) game.playerGunSkill.push_back(gun(id));
  for (const auto& [name, field] : kEffects)
    game.*field = Template::Load(fmt::format("Prefab/Effect/{}", name));
  game.hostageObj = Template::Load("Battle/Hostage");

  Object& pool = game.object().AddChild("UIPool");
  // The pool holds interface objects, so its object needs a Rect like any other of the interface.
  pool.Add<Rect>();
  game.UIPool = pool.Add<framework::Pool>();
  for (const Template& target : {game.enemyLockedIma, data::PlayerState().tipObj}) {
    // Either template may be unset, and an empty one is not handed to the pool.
    if (target) game.UIPool->AddTarget(target);
  }
  for (const Template& target : PooledHudTemplates()) game.UIPool->AddTarget(target);
}

}  // namespace

void RegisterLevels() {
  RegisterScenery();
  RegisterLevelFigures();
  for (const std::string district : kDistricts) {
    // The lambda holds its own copy of the name, because it runs when the scene is built, long
    // after the loop variable is gone.
    Scene::Register(district, [district](Object& scene) { BuildBattleScene(scene, district); });
  }
}

void AddBattleManagers(Object& scene) {
  AddGameManager(scene);
  // Gets the table that the menus read too, so both number the levels alike.
  scene.AddChild("LevelManager").Add<LevelManager>().levelInfors = LevelTable();
  ReadyMenuScreens();
}

}  // namespace content
