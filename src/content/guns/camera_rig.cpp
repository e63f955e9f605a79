/*
 * Assembles the first-person view as a chain of objects: the root with the CameraManager, a
 * trembling node, and below that the eye and the gun holder side by side. Moving the trembling
 * node therefore carries camera and gun together, while the recoil and sway clips play on the eye
 * alone.
 */
#include "battle/camera/camera_manager.h"
#include "battle/guns/player_gun.h"
#include "battle/guns/throw_boom_bullet.h"
#include "content/guns/guns.h"
#include "engine/assets/model.h"

namespace content {

using namespace battle;
using namespace engine;

namespace {

constexpr float kMostPitch = 80;  // degrees
constexpr float kGunFollowSpeed = 16;

// The camera kicks up by `degrees` and settles.
Clip RecoilClip(const std::string& name, float degrees) {
  // With 2.2 degrees the view pitches up 2.2 and rolls 0.55 within 0.05 seconds, dips 0.22 past
  // its rest at 0.22 seconds and is still at 0.3.
  return Clip(name).Turn(
      "",
      {{0, kZero}, {0.05f, {-degrees, 0, degrees * 0.25f}}, {0.22f, {degrees * 0.1f, 0, 0}}, {0.3f, kZero}});
}

// Two paces. The aim keeps its direction.
Clip SwayClip() {
  constexpr float kSide = 0.009f, kDip = -0.012f;  // metres
  // The first and last keys are equal, so the loop closes without a jump.
  return Clip("Walk").Move(
      "", {{0, kZero}, {0.25f, {kSide, kDip, 0}}, {0.5f, kZero}, {0.75f, {-kSide, kDip, 0}}, {1, kZero}});
}

Camera& AddCamera(Object& parent) {
  auto graph = std::make_shared<StateGraph>("the main camera");
  // Sway starts only from Still, and Still by its condition only from Walk, so a change of IsMove
  // does not cut a recoil short. A recoil ends in Still, and the sway resumes from there if IsMove
  // holds.
  graph->Add(SwayClip()).Loop().When("IsMove", true).From({"Still"});
  graph->Add(Clip("Still", 1).Move("", {{0, kZero}}).Turn("", {{0, kZero}}))
      .When("IsMove", false)
      .From({"Walk"});
  graph->Add(RecoilClip("GunShoot", 2.2f)).Fade(0).Then("Still");
  graph->Add(RecoilClip("KaiJingGunShoot", 0.7f)).Fade(0).Then("Still");

  Object& eye = parent.AddChild("mainCameraTf");
  auto& machine = eye.Add<StateMachine>();
  machine.graph = graph;
  machine.SetBool("IsMove", true);
  auto& camera = eye.Add<Camera>();
  camera.nearPlane = 0.05f;
  return camera;
}

// Makes one inactive hand, for ice or for bombs, with a graph of its own. The model must have the
// clips Idle and whatever StateName returns.
ThrowBoomBullet& AddHand(Object& holder, const std::string& name, bool isIce) {
  const ModelPtr model = LoadModel(isIce ? "models/guns/hand_ice.glb" : "models/guns/hand_bomb.glb");
  Object& object = holder.AddChild(name);
  object.SetActive(false);
  auto& machine = object.Add<StateMachine>();
  auto& hand = object.Add<ThrowBoomBullet>();
  hand.isIceCreat = isIce;
  hand.boomBulletTf = AddModel(object, *model).FindDescendant("Held");

  auto graph = std::make_shared<StateGraph>(model->path, model->clips);
  graph->Add("Idle").Loop();
  graph->Add(hand.StateName()).Fade(0);
  machine.graph = graph;
  return hand;
}

void BuildCameraRig(Object& root) {
  auto& rig = root.Add<CameraManager>();
  rig.MinimumX = -kMostPitch;
  rig.MaximumX = kMostPitch;
  rig.tremblingTf = root.AddChild("tremblingTf");
  Camera& camera = AddCamera(*rig.tremblingTf);

  Object& holder = rig.tremblingTf->AddChild("playerGun");
  // The view needs the camera, so AddCamera has to come before the holder is furnished.
  holder.Add<FirstPersonView>().camera = camera;
  auto& gun = holder.Add<PlayerGun>();
  gun.smoothTime = kGunFollowSpeed;
  gun.throwBullet = AddHand(holder, "throwBullet", false);
  gun.iceCreatBullet = AddHand(holder, "iceCreatBullet", true);
  rig.playerGun = gun;
}

}  // namespace

void RegisterCameraRig() { Template::Register("Battle/CameraRig", BuildCameraRig); }

}  // namespace content
