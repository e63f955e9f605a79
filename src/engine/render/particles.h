// Particle systems. They are looks only and never draw from the game's Random.
//
//   object.Add<ParticleSystem>().settings = {
//       .look = {LoadTexture("sprites/spark.png"), Blend::Additive},
//       .burst = 14, .life = {0.2f, 0.5f}, .speed = {3, 7}, .coneAngle = 40, .gravity = 9.8f,
//       .size = 0.05f, .stretch = 0.04f, .colorOverLife = {{1, 1, 0.7f, 1}, {1, 0.3f, 0, 0}}};
#pragma once

#include <random>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/sprite.h"

namespace engine {

// One value, or two between which each particle draws its own.
struct Between {
  Between(float value) : low(value), high(value) {}
  Between(float low, float high) : low(low), high(high) {}
  float low, high;
};

// Lengths are metres times the object's scale, times are seconds and angles degrees.
struct ParticleSettings {
  SpriteLook look;
  int sheetColumns = 1;  // the picture is a grid of frames, of which each particle takes one
  int sheetRows = 1;
  bool playsSheet = false;  // or runs through all over its life, row by row

  // When they are born.
  float delay = 0;
  int burst = 0;   // at once, at the start of each run
  float rate = 0;  // a second, throughout the run; half as many at quality level 0
  float duration = 1;
  bool loops = false;
  Between life = 1;

  // Where they start and how they move.
  float radius = 0;  // they start within a ball of this size
  Vec3 box{0};       // plus a box of this size
  Between speed = 0;
  Vec3 direction{0, 0, 1};  // of the cone, in the object's space
  float coneAngle = 180;    // the most they stray from it: 0 is a jet, 180 a sphere
  float gravity = 0;        // metres a second squared, down the world's y; negative rises
  float drag = 0;           // the speed falls to about a third every 1 / drag seconds
  bool isLocal = false;     // they move with the object instead of being left behind in the world
  bool isUnscaled = false;  // they run on through pauses and slow motion

  // How they look. The two lists are spread evenly over a particle's life, and multiply.
  Between size = 0.2f;
  std::vector<float> sizeOverLife;
  Between rotation = 0;
  Between spin = 0;   // degrees a second
  float stretch = 0;  // draws it as a streak, longer by its way in this many seconds; x leads
  Facing facing = Facing::Camera;
  Color color{1, 1, 1, 1};
  std::vector<Color> colorOverLife;
};

class ParticleSystem : public Drawable {
 public:
  ParticleSettings settings;
  bool playsOnEnable = true;  // hiding it always wipes its particles

  // These three also reach the active systems below its object.
  void Play();           // starts a run from its beginning; living particles stay
  void Stop();           // no more are born
  bool IsAlive() const;  // some live, or will yet be born

  // Gives birth to so many now, whether it is playing or not.
  void Emit(int count);
  size_t Count() const { return particles_.size(); }

  void Submit(DrawQueue& queue) const override;

 private:
  // Only the age changes: where a particle is follows from its birth, and is worked out when drawn.
  struct Particle {
    Vec3 origin, velocity;
    float age, life, size, rotation, spin;
    int frame;
  };

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void Restart();
  void Run(float seconds);
  Particle NewParticle();
  float Draw(Between range);
  Vec3 DrawDirection(float coneAngle);
  Quad QuadOf(const Particle& particle, const View& view) const;

  std::vector<Particle> particles_;
  std::minstd_rand generator_;
  bool isPlaying_ = false;
  bool owesBurst_ = false;
  float runTime_ = 0;  // seconds since Play, less the runs that a loop has finished
  float owedParticles_ = 0;
};

}  // namespace engine
