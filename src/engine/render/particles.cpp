/*
 * Runs particles without moving them step by step: OnLateUpdate ages them, removes the expired and
 * lets Run give birth to new ones, while QuadOf computes the path from birth to now. Restart sets
 * up the burst and the clocks that Run then uses up.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

constexpr float kLowQualityRate = 0.5f;

// One source of seeds for all systems, so that two with equal settings do not throw out the same
// pattern.
struct ParticleSeeds {
  std::mt19937 next;
};

// The value at `share` (0 to 1) of the way through evenly spaced keys; 1 when there are none.
template <typename Value>
Value Along(const std::vector<Value>& keys, float share) {
  if (keys.empty()) return Value(1);
  // With three keys, a share of 0.75 gives place 1.5, halfway between the second and the third. At
  // a share of 1 there is no key after the last, hence the `min` below.
  const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

struct Flight {
  Vec3 way, velocity;
};

// After `seconds` under a steady pull and a drag that grows with the speed.
Flight Fly(Vec3 velocity, Vec3 pull, float drag, float seconds) {
  // Almost no drag would mean dividing by almost 0, so the plain parabola serves. Half the pull's
  // gain in speed gives the average speed over the time.
  if (drag < 0.01f) return {(velocity + pull * (seconds / 2)) * seconds, velocity + pull * seconds};
  // The velocity at which drag cancels the pull. What differs from it fades by `left`: with a drag
  // of 2, about 0.37 remains after half a second. The way is that velocity summed over time.
  const Vec3 terminal = pull / drag;
  const float left = std::exp(-drag * seconds);
  return {terminal * seconds + (velocity - terminal) * ((1 - left) / drag),
          terminal + (velocity - terminal) * left};
}

Vec4 FrameArea(const ParticleSettings& settings, int frame) {
  // In a sheet of 4 columns and 2 rows, frame 5 is column 1 of row 1, which gives the area from
  // (0.25, 0.5) to (0.5, 1).
  const Vec2 cell(frame % settings.sheetColumns, frame / settings.sheetColumns);
  const Vec2 grid(settings.sheetColumns, settings.sheetRows);
  return {cell / grid, (cell + 1.f) / grid};
}

}  // namespace

void ParticleSystem::OnEnable() {
  generator_.seed(Service<ParticleSeeds>().next());
  if (playsOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  isPlaying_ = false;
  particles_.clear();
}

void ParticleSystem::Restart() {
  isPlaying_ = owesBurst_ = true;
  runTime_ = owedParticles_ = 0;
}

void ParticleSystem::Play() {
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->isPlaying_ = false;
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(object().GetAllInChildren<ParticleSystem>(), [](const auto& system) {
    return system->isPlaying_ || !system->particles_.empty();
  });
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = settings.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
  // Ageing comes before births, so a particle born in this update is first drawn at age 0. The
  // removal keeps every age below its life.
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (isPlaying_) Run(seconds);
}

void ParticleSystem::Run(float seconds) {
  runTime_ += seconds;
  if (runTime_ < settings.delay) return;
  if (std::exchange(owesBurst_, false)) Emit(settings.burst);
  owedParticles_ += settings.rate * seconds * (Device::QualityLevel() == 0 ? kLowQualityRate : 1);
  Emit(static_cast<int>(owedParticles_));
  // The fraction is carried over: at 30 a second and 60 updates a second, each update owes 0.5, so
  // every second one emits a particle.
  owedParticles_ -= std::floor(owedParticles_);

  const bool isOver = runTime_ >= settings.delay + settings.duration;
  if (!settings.loops) {
    // Without a rate, a single run is over as soon as its burst is out, whatever its duration.
    isPlaying_ = settings.rate > 0 && !isOver;
  } else if (isOver) {
    // Taking off only the duration keeps the overshoot and does not repeat the delay: with a delay
    // of 1 and a duration of 2, a time of 3.1 becomes 1.1.
    runTime_ -= settings.duration;
    owesBurst_ = true;
  }
}

void ParticleSystem::Emit(int count) {
  for (; count > 0; --count) particles_.push_back(NewParticle());
}

float ParticleSystem::Draw(Between range) {
  return Lerp(range.low, range.high, std::generate_canonical<float, 24>(generator_));
}

// Evenly within the cone around +z.
Vec3 ParticleSystem::DrawDirection(float coneAngle) {
  // Equal steps along the axis cover equal areas of a sphere, so drawing the cosine spreads
  // directions evenly; drawing the angle would crowd them around the axis. A cone of 60 degrees
  // draws from 0.5 to 1.
  const float ahead = Draw({std::cos(glm::radians(coneAngle)), 1});
  const float around = Draw({0, 2 * kPi});
  return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - ahead * ahead, 0.f)), ahead};
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  // Volume grows with the cube of the radius. The cube root makes up for it: half of the particles
  // start beyond 0.79 of the radius, instead of crowding in the middle.
  Vec3 origin = DrawDirection(180) * (settings.radius * std::cbrt(Draw({0, 1})));
  for (int axis = 0; axis < 3; ++axis) origin[axis] += settings.box[axis] * Draw({-0.5f, 0.5f});
  const Quat aim(kForward, Normalized(settings.direction));
  Vec3 velocity = aim * DrawDirection(settings.coneAngle) * Draw(settings.speed);
  // Particles left in the world take the object's placement once, at birth; QuadOf applies it to
  // local ones at every draw. The 0 keeps the object's position out of the velocity.
  if (!settings.isLocal) {
    origin = object().ToWorld(origin);
    velocity = object().WorldMatrix() * Vec4(velocity, 0);
  }
  // The least life of one step also keeps QuadOf from dividing by 0.
  return {.origin = origin,
          .velocity = velocity,
          .age = 0,
          .life = std::max(Draw(settings.life), Time::kStep),
          .size = Draw(settings.size),
          .rotation = Draw(settings.rotation),
          .spin = Draw(settings.spin),
          .frame = static_cast<int>(generator_() % (settings.sheetColumns * settings.sheetRows))};
}

Quad ParticleSystem::QuadOf(const Particle& particle, const View& view) const {
  const Mat4& world = object().WorldMatrix();
  // The length of the x axis stands for the whole scale, so sizes and gravity follow an even scale
  // only.
  const float scale = glm::length(Vec3(world[0]));
  const Vec3 origin = settings.isLocal ? object().ToWorld(particle.origin) : particle.origin;
  const Vec3 launch = settings.isLocal ? Vec3(world * Vec4(particle.velocity, 0)) : particle.velocity;
  const auto [way, velocity] = Fly(launch, kUp * (-settings.gravity * scale), settings.drag, particle.age);

  const float share = particle.age / particle.life;
  const float reach = particle.size * Along(settings.sizeOverLife, share) * scale / 2;
  const Color color = settings.color * Along(settings.colorOverLife, share) * tint;
  // The share stays below 1, so the frame stays within the sheet: of 8 frames, a share of 0.5
  // shows frame 4.
  const auto frames = static_cast<float>(settings.sheetColumns * settings.sheetRows);
  const Vec4 uvs =
      FrameArea(settings, settings.playsSheet ? static_cast<int>(share * frames) : particle.frame);
  // A picture of one frame is cut down to what it covers; a frame of a sheet is shown whole.
  const auto shape = [&](Vec3 middle, Vec3 across, Vec3 upward) {
    return frames == 1 ? MakeTrimmedQuad(middle, across, upward, color, settings.look.texture.get())
                       : MakeQuad(middle, across, upward, color, uvs);
  };

  const Vec3 center = origin + way;
  const Vec3 sight = Normalized(center - view.position);
  const Vec3 side = Normalized(glm::cross(sight, velocity));
  // A particle without a velocity has no side to build a streak from, and gets the plain quad
  // below.
  if (settings.stretch > 0 && side != kZero) {
    // Half the streak's length, which is limited by age so that a young particle does not trail
    // far behind its birthplace. With the middle moved back by as much, the front stays at the
    // particle.
    const Vec3 tail = velocity * (std::min(settings.stretch, particle.age + Time::kStep) / 2);
    return shape(center - tail, tail + glm::cross(side, sight) * reach, side * reach);
  }
  const Quat rotation = settings.facing == Facing::Camera ? kNoRotation : object().Rotation();
  const auto [across, upward] =
      FacingAxes(settings.facing, rotation, view, particle.rotation + particle.spin * particle.age);
  return shape(center, across * reach, upward * reach);
}

void ParticleSystem::Submit(DrawQueue& queue) const {
  if (particles_.empty()) return;
  queue.BeginQuads(*this, settings.look, object().Position());
  for (const Particle& particle : particles_) queue.AddQuad(QuadOf(particle, queue.view));
}

}  // namespace engine
