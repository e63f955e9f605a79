/*
 * Registers one template for each row of tuning/guns.yaml and builds the gun from that row when
 * the template is used. A row names its handling, a block of settings that several guns can share.
 * BuildGun works in a fixed order: ReadHandling settles curGuntype, then the model is added, and
 * the state graph and the barrels are chosen by that type. AddBarrels also searches the model for
 * its muzzles, so it comes last.
 */
#include "content/guns/guns.h"

#include <fmt/format.h>

#include "battle/guns/bullet_creat.h"
#include "battle/guns/grenade.h"
#include "battle/guns/gun_states.h"
#include "content/effects/particles.h"
#include "content/guns/muzzle_flash.h"
#include "engine/assets/model.h"
#include "engine/assets/yaml.h"

namespace content {

using namespace battle;
using namespace engine;
using enum data::GameGunType;

namespace {

constexpr float kSecondHandDelay = 0.1f;  // seconds, as in the twins' clips
const Vec3 kAimedPose{-0.04f, 0.01f, -0.03f}, kOutOfSight{0, -1, -1};

// An empty name gives an empty clip instead of a load, which is what lets a handling leave out
// "ready".
AudioClip Sound(const std::string& name) { return name.empty() ? AudioClip() : effects::LoadSound(name); }

void ReadHandling(GunProperty& gun, const Yaml& row, const Yaml& handling) {
  gun.curGuntype = handling["kind"].OneOf<data::GameGunType>({{"pistol", 普通手枪},
                                                              {"rifle", 步枪},
                                                              {"shotgun", 散弹枪},
                                                              {"machine gun", 机关枪},
                                                              {"electric", 电枪},
                                                              {"grenade launcher", 榴弹枪}});
  gun.crossType = handling["cross"].OneOf<CrossType>({{"cross", CrossType::十字},
                                                      {"x", CrossType::交叉},
                                                      {"circle", CrossType::圆},
                                                      {"flower", CrossType::花}});
  // Reads curGuntype, so the kind has to be parsed before this. Rifles alone take kOutOfSight.
  gun.gunCreatPos.changePos = gun.curGuntype == 步枪 ? kOutOfSight : kAimedPose;
  gun.fireInterValTm = row["interval"].Float();
  gun.isCanShootWhenRefreshBullet = handling.Get("round_by_round", false);
  gun.isHaveShowReady = handling.Get("ready_after_draw", false);
  gun.isHaveShootReady = handling.Get("ready_after_reload", false);
  if (handling.Has("shell")) gun.ShellPrefab = Template::Load("Prefab/Effect/" + handling["shell"].Text());

  gun.shootAudioClip = Sound(row["shot"].Text());
  gun.pullGunAudioClip = Sound("gun_draw");
  gun.hideGunAudioClip = Sound("gun_holster");
  gun.refreshBulletAudioClip = Sound(handling["reload"].Text());
  gun.shootReadyAudioClip = Sound(handling.Get("ready", ""));

  // The presence of the "recharge" block is itself the switch. Without it the three values below
  // keep the defaults of GunProperty.
  gun.isAutomaticCharge = handling.Has("recharge");
  if (!gun.isAutomaticCharge) return;
  const Yaml recharge = handling["recharge"];
  gun.automaticAdd = recharge["rounds"].Int();
  gun.addSpeedTm = recharge["every"].Float();
  gun.addInterValTm = recharge["after"].Float();
}

// Guns differ only in the Shoot state, where a launcher gets its own behaviour.
std::shared_ptr<StateGraph> GunGraph(const Model& model, bool isLauncher) {
  auto graph = std::make_shared<StateGraph>(model.path, model.clips);
  graph->Add("Idle").Loop().With<AnimatorGunShowIdle>();
  graph->Add("ShowPre").Fade(0).With<AnimatorGunShowPre>();
  graph->Add("ShowOver").With<AnimatorGunShowOver>();
  graph->Add("RefreshBullet").Fade(0.06f).With<AnimatorGunShowRefreshBullet>();
  graph->Add("ShootReady").Fade(0.06f).With<AnimatorGunShowShootReady>();
  auto shoot = graph->Add("Shoot").Fade(0);
  isLauncher ? shoot.With<AnimationLiudanGunShowShoot>() : shoot.With<AnimatorGunShowShoot>();
  return graph;
}

// Needs curGuntype and gunTf to be set. A launcher gets the BulletCreat too, as its shootSkill,
// but returns before any entry is added to bulletCreatPropertys.
void AddBarrels(GunProperty& gun, float flashSize) {
  auto& emitter = gun.object().Add<BulletCreat>();
  gun.shootSkill = emitter;
  const Object& model = *gun.gunTf;
  if (gun.curGuntype == 榴弹枪) {
    auto& launcher = gun.object().Add<LiudanBulletCreat>();
    launcher.LiudanBullet = Template::Load("Prefab/Effect/LiudanBullet");
    // A launcher's model must have a "Muzzle" node, since the result is dereferenced on the next
    // line.
    launcher.BulletCreatPos = model.FindDescendant("Muzzle");
    launcher.fireEffect = AddMuzzleFlash(*launcher.BulletCreatPos, flashSize, Streak::kNone);
    return;
  }

  const Streak streak = gun.curGuntype == 电枪 ? Streak::kLightning : Streak::kTracer;
  // The suffix picks the nodes: "" finds Muzzle and ShellPort, "2" finds Muzzle2 and ShellPort2. A
  // model with one barrel has no Muzzle2 and gets one entry; a pair gets two, with nextTm 0 and
  // 0.1.
  for (const std::string hand : {"", "2"}) {
    Object* muzzle = model.FindDescendant("Muzzle" + hand);
    if (!muzzle) continue;
    emitter.bulletCreatPropertys.push_back({.nextTm = hand.empty() ? 0 : kSecondHandDelay,
                                            .fireEffect = AddMuzzleFlash(*muzzle, flashSize, streak),
                                            .shellCreatPoint = model.FindDescendant("ShellPort" + hand)});
  }
}

void BuildGun(Object& root, const Yaml& row, const Yaml& handling) {
  auto& gun = root.Add<GunProperty>();
  ReadHandling(gun, row, handling);
  const ModelPtr model = LoadModel(fmt::format("models/guns/{}.glb", row["model"].Text()));
  gun.gunTf = AddModel(root, *model);
  // The model starts inactive, so whatever draws the gun has to activate it.
  gun.gunTf->SetActive(false);
  gun.gunAnimator = root.Add<StateMachine>();
  gun.gunAnimator->graph = GunGraph(*model, gun.curGuntype == 榴弹枪);
  AddBarrels(gun, row["flash"].Float());
}

}  // namespace

void RegisterGuns() {
  RegisterCameraRig();
  RegisterShotEffects();
  const Yaml tuning = Yaml::Load("tuning/guns.yaml");
  for (const Yaml& row : tuning["guns"].Items()) {
    // A key that BuildGun or ReadHandling starts to read belongs in these lists as well.
    row.AllowKeys({"id", "model", "handling", "interval", "flash", "shot"});
    const Yaml handling = tuning["handlings"][row["handling"].Text()];
    handling.AllowKeys({"kind", "cross", "shell", "reload", "ready", "round_by_round", "ready_after_draw",
                        "ready_after_reload", "recharge"});
    // The row and its handling are captured by value, because the builder runs after this loop and
    // its variables are gone.
    Template::Register(fmt::format("Guns/{}", row["id"].Int()),
                       [row, handling](Object& root) { BuildGun(root, row, handling); });
  }
}

}  // namespace content
