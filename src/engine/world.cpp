/*
 * Sets up, steps and ends one run of the engine through its global services. Each step goes
 * through a fixed order: time and input, messages from outside, components, routines and tweens,
 * simulation, late updates, then clean-up and storing. While the device is suspended, only the
 * part up to the messages runs, and time stands still.
 */
#include "engine/world.h"

#include <cmath>

#include "engine/animation/state_machine.h"
#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/java.h"
#include "engine/platform/web.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {

World::World(const WorldSettings& settings) {
  internal::EndServices();  // any that were made outside a world
  Random::Seed(settings.seed);
  SetAssetFolder(settings.assets);
  if (settings.startDate) Clock::SetVirtual(*settings.startDate);
  if (!settings.save.empty()) Store::Open(settings.save);
}

World::~World() {
  // A destructor that let an exception out would end the program, so the error is only logged and
  // the rest still runs.
  try {
    SceneGraph::Get().Quit();
  } catch (const Error& error) {
    Log::Error(error.what());
  }
  // An error that cut a step short may have left it half done.
  if (std::uncaught_exceptions() == 0) Store::Sync();
  internal::EndServices();
}

void World::Step() {
  SceneGraph& scene = SceneGraph::Get();
  const bool suspended = Device::IsSuspended();
  if (!suspended) Time::Advance();
  Input::BeginStep();
  Canvas::FollowScreen();
  SendPointerEvents();

  Java::DeliverMessages();
  if (suspended) return;
  WebRequest::PollAll();

  scene.StartComponents();
  scene.UpdateComponents();
  internal::ResumeRoutines();
  Tween::AdvanceAll();
  StepStateMachines();
  StepNavigation();
  StepPhysics();
  scene.LateUpdateComponents();
  internal::ResumeEndOfStepRoutines();
  scene.FinishDestructions();
  Scene::AdvanceLoad();
  // Comes last, after everything in the step that may have changed the store.
  Store::Commit();
}

void World::Run(float seconds) {
  // Rounds to whole steps: 0.5 s is 30 steps, while 0.008 s or a negative time is none.
  for (long steps = std::lround(seconds * Time::kStepsPerSecond); steps > 0; --steps) Step();
}

}  // namespace engine
