/*
 * Enters agents and obstacles in the Crowd service while they are enabled, and steps that crowd by
 * Time::Delta(); a disabled agent also loses its destination and velocity.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/time.h"
#include "engine/navigation/crowd_internal.h"

namespace engine {

void NavAgent::OnEnable() { Service<Crowd>().Add(*this); }

void NavAgent::OnDisable() {
  destination_.reset();
  velocity_ = kZero;
  Service<Crowd>().Remove(*this);
}

void NavObstacle::OnEnable() { Service<Crowd>().Add(*this); }

void NavObstacle::OnDisable() { Service<Crowd>().Remove(*this); }

void StepNavigation() { Service<Crowd>().Step(Time::Delta()); }

}  // namespace engine
