#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/error.h"
#include "engine/navigation/crowd_internal.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int kMaxMembers = 512;  // any more stand still until a slot is free
constexpr float kUsualRadius = 0.4f;
constexpr float kHeight = 2;
constexpr float kLookAround = 1;      // metres beyond touching at which others are noticed
constexpr float kShortcutRange = 12;  // metres
constexpr float kShove = 1;           // metres: being moved any farther is a teleport
// An agent's acceleration only limits how it gathers speed. It swerves and brakes this briskly, in
// full speeds a second, or runners would circle their goals.
constexpr float kAgility = 6;

dtObstacleAvoidanceParams Avoidance() {
  return {.velBias = 0.5f,
          .weightDesVel = 2,
          .weightCurVel = 0.75f,
          .weightSide = 0.75f,
          .weightToi = 2.5f,
          .horizTime = 2.5f,
          .adaptiveDivs = 5,
          .adaptiveRings = 2,
          .adaptiveDepth = 2};
}

}  // namespace

void Crowd::Enter(NavMesh& mesh) {
  Reset();
  mesh_ = &mesh;
}

void Crowd::Leave(NavMesh& mesh) {
  if (mesh_ == &mesh) Reset();
}

void Crowd::Reset() {
  mesh_ = nullptr;
  crowd_.reset();
  for (Walker& walker : walkers_) walker = {walker.owner};
  for (Post& post : posts_) post = {post.owner};
}

void Crowd::Begin() {
  dtNavMesh& polygons = mesh_->Area().Polygons();
  crowd_ = std::make_unique<dtCrowd>();
  if (!crowd_->init(kMaxMembers, kUsualRadius, &polygons)) throw Error("out of memory for the crowd");
  const dtObstacleAvoidanceParams avoidance = Avoidance();
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

void Crowd::Step(float seconds) {
  if (!mesh_) return;
  if (!crowd_) Begin();
  if (walkers_.empty() || seconds <= 0) return;

  float widest = 0;
  for (Post& post : posts_) {
    Place(post);
    widest = std::max(widest, post.owner->radius);
  }
  for (Walker& walker : walkers_) {
    Place(walker);
    widest = std::max(widest, walker.owner->radius);
  }
  for (Walker& walker : walkers_) {
    if (walker.slot == kNoSlot) continue;
    Route(walker);
    Tune(walker, widest, seconds);
  }
  crowd_->update(seconds, nullptr);
  for (Walker& walker : walkers_) {
    if (walker.slot != kNoSlot) Move(walker, seconds);
  }
}

int Crowd::TakeSlot(Vec3 position, float radius) {
  const dtCrowdAgentParams params{
      .radius = radius, .height = kHeight, .pathOptimizationRange = kShortcutRange};
  return crowd_->addAgent(&position.x, &params);
}

// An obstacle is an agent that Detour takes to be off the mesh: avoided, but never moved.
void Crowd::Place(Post& post) {
  const Vec3 position = post.owner->object().Position();
  if (post.slot == kNoSlot) post.slot = TakeSlot(position, post.owner->radius);
  if (post.slot == kNoSlot) return;
  dtCrowdAgent& standIn = *crowd_->getEditableAgent(post.slot);
  standIn.state = DT_CROWDAGENT_STATE_INVALID;
  standIn.params.radius = post.owner->radius;
  std::copy_n(&position.x, 3, standIn.npos);
}

void Crowd::Place(Walker& walker) {
  const Vec3 position = walker.owner->object().Position();
  WalkableArea& area = mesh_->Area();
  if (walker.slot != kNoSlot) {
    if (position == walker.leftAt) return;
    if (Distance(position, walker.leftAt) < kShove) {
      dtCrowdAgent& standIn = *crowd_->getEditableAgent(walker.slot);
      standIn.corridor.movePosition(&position.x, &area.Query(), &area.Filter());
      std::copy_n(standIn.corridor.getPos(), 3, standIn.npos);
      return;
    }
    crowd_->removeAgent(walker.slot);
  }
  walker.slot = TakeSlot(area.Nearest(position).point, walker.owner->radius);
  walker.goal.reset();
}

// Paths are found here and at once: Detour's own queue would keep a new wave waiting for seconds.
void Crowd::Route(Walker& walker) {
  const std::optional<Vec3>& destination = walker.owner->Destination();
  if (!destination) return;
  dtCrowdAgent& standIn = *crowd_->getEditableAgent(walker.slot);
  const Vec3 position = glm::make_vec3(standIn.npos);
  // The farther off a moving goal is, the less it matters exactly where.
  const float tolerance = 0.05f * Distance(position, *destination);
  if (walker.goal && Distance(*walker.goal, *destination) <= tolerance) return;

  walker.goal = destination;
  const WalkableArea& area = mesh_->Area();
  const WalkableArea::Path path =
      area.FindPath({standIn.corridor.getFirstPoly(), position}, area.Nearest(*destination));
  standIn.corridor.setCorridor(&path.end.x, path.polygons.data(), std::ssize(path.polygons));
  standIn.boundary.reset();
  standIn.targetState = DT_CROWDAGENT_TARGET_VALID;
  standIn.targetRef = path.polygons.back();
  std::copy_n(&path.end.x, 3, standIn.targetPos);
}

void Crowd::Tune(Walker& walker, float widest, float seconds) {
  const NavAgent& agent = *walker.owner;
  dtCrowdAgent& standIn = *crowd_->getEditableAgent(walker.slot);
  const float left =
      walker.goal ? Distance(glm::make_vec3(standIn.npos), glm::make_vec3(standIn.targetPos)) : 0;
  walker.pace = std::min({walker.pace + agent.acceleration * seconds, agent.speed, kAgility * left});

  dtCrowdAgentParams& params = standIn.params;
  params.radius = agent.radius;
  // Detour slows down over the last two radii, which would have slow walkers creep for seconds.
  params.maxSpeed = walker.pace / std::clamp(left / (2 * agent.radius), 0.3f, 1.f);
  params.maxAcceleration = kAgility * std::max(agent.speed, 1.f);
  params.collisionQueryRange = agent.radius + widest + kLookAround;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
  if (standIn.nneis > 0 && params.maxSpeed > 0.01f) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void Crowd::Move(Walker& walker, float seconds) {
  NavAgent& agent = *walker.owner;
  Object& object = agent.object();
  const dtCrowdAgent& standIn = *crowd_->getAgent(walker.slot);
  agent.velocity_ = glm::make_vec3(standIn.vel);
  object.SetPosition(glm::make_vec3(standIn.npos));
  // One that only shuffles in a queue keeps facing as it does.
  if (glm::length(agent.velocity_) > 0.2f * agent.speed) {
    object.SetRotation(
        RotateTowards(object.Rotation(), LookRotation(Flat(agent.velocity_)), agent.angularSpeed * seconds));
  }
  walker.leftAt = object.Position();
}

}  // namespace engine
