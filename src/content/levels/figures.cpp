/*
 * Assembles the player, his plane and the hostage from components, and registers each builder
 * under the name by which its template is loaded. The player's builder loads the plane by that
 * name, so the names must stay in step. Two small components work while the level runs: one holds
 * the plane's model at the camera, the other turns changes in the hostage's health into
 * animations.
 */
#include "content/levels/figures.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/player.h"
#include "data/config_records.h"
#include "data/const_data.h"
#include "engine/animation/state_machine.h"
#include "engine/assets/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace content {

using namespace battle;
using namespace engine;

namespace {

constexpr float kHostageHealth = 1.5f;  // times the player's

// Keeps its object where the camera rig is, after the rig has moved.
class AtEye : public Component {
  // Only the position is set, so the seat still turns with the body above it.
  void OnLateUpdate() override { object().SetPosition(CameraManager::instance->object().Position()); }
};

// Lets the hostage's figure show what befalls her.
class HostageActing : public Component {
  // Compares her health with that of the last update: a fall from 150 to 120 plays the hurt clip,
  // or the death clip if she is now dead, and a rise goes back to idling.
  void OnUpdate() override {
    const Hostage& hostage = *object().Get<Hostage>();
    if (hostage.curHp < health_) hostage.curAnimator->Play(hostage.isDead ? "Dead0" : "Hurt0");
    if (hostage.curHp > health_) hostage.curAnimator->Play("Idle0");
    health_ = hostage.curHp;
  }

  // Starting from zero makes her full health count as a rise on the first update, which plays the
  // idle clip.
  float health_ = 0;
};

void BuildPlayer(Object& root) {
  root.layer = data::ConstData::PlayerLayer;
  root.Add<SphereCollider>().radius = kPlayerRadius;
  auto& player = root.Add<Player>();
  player.headPoint = root.AddChild("headPoint");
  player.normalChapterHigh = kEyeHeight;
  player.maxDisWithBoss = 3;
  player.planeObj = Template::Load("Battle/Plane");
  player.shakeNowStrength = 0.07f;
  player.nowAttenuation = 0.5f;
  player.nowMinStrehgth = 0.02f;
  player.durtion = 0.03f;
}

// The plane pitches about the route, far below the eye, so its model hangs on the eye instead.
void BuildPlane(Object& root) {
  Object& body = root.AddChild("bodyTf");
  root.Add<PlayerPlane>().bodyTf = body;
  Object& seat = body.AddChild("seat");
  seat.Add<AtEye>();
  Object& model = AddPlaneModel(seat);
  // Moves the model back by the position of its "Seat" node, so that this node comes to the eye: a
  // seat at (0, 1, 0.5) directly under the model moves it to (0, -1, -0.5). The model must have a
  // node of that name.
  model.SetLocalPosition(-model.FindDescendant("Seat")->LocalPosition());
}

void BuildHostage(Object& root) {
  const ModelPtr model = LoadModel("models/figures/hostage.glb");
  auto graph = std::make_shared<StateGraph>(model->path, model->clips);
  graph->Add("Idle0").Loop();
  graph->Add("Hurt0").Then("Idle0");
  // Unlike the other two, this state neither loops nor leads on to another, so she stays down.
  graph->Add("Dead0");
  AddModel(root, *model).Add<StateMachine>().graph = graph;
  root.Add<BlobShadow>();
  root.Add<NavObstacle>();
  // A life of 100 in the hero's row gives her 150.
  root.Add<Hostage>().HP = kHostageHealth * static_cast<float>(HeroRow().life);
  root.Add<HostageActing>();
}

}  // namespace

// Returns the model's own root, in which BuildPlane looks for the seat.
Object& AddPlaneModel(Object& parent) {
  const ModelPtr model = LoadModel("models/props/plane.glb");
  auto graph = std::make_shared<StateGraph>(model->path, model->clips);
  graph->Add("Fly").Loop();
  Object& plane = AddModel(parent, *model);
  plane.Add<StateMachine>().graph = graph;
  return plane;
}

void RegisterLevelFigures() {
  Template::Register("Battle/Player", BuildPlayer);
  Template::Register("Battle/Plane", BuildPlane);
  Template::Register("Battle/Hostage", BuildHostage);
}

}  // namespace content
