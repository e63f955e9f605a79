// Tweens: a value moved to a goal over time.
//
//   Tween::Scale(card, 1.2f, 0.3f).With(Ease::kOutBack).Unscaled().OnComplete([this] { Close(); });
//
// A tween eases out-quad in scaled time unless told otherwise, reads its start value when it begins (in
// the next tween phase, or after its delay), and dies with its target, though not when that is hidden.
// Its callbacks may capture `this` of a component on the target itself; anything else must be a `Ref`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopKind { kRestart, kBackAndForth };
enum class Turn { kShortest, kFullAngle };  // a full angle may go beyond 360 degrees
enum class Axis { kX, kY, kZ };

struct Shake {
  Vec3 strength = kOne;   // units or degrees
  int vibrato = 10;       // swings a second
  float randomness = 90;  // degrees by which a swing may miss the opposite direction
  bool fadeOut = true;
};

struct TweenPath {
  std::vector<Vec3> points;  // in the world; the path starts where the object is
  bool curved = false;
  int resolution = 10;  // straight pieces in each stretch of a curve
  bool closed = false;
  bool lookAhead = false;          // turns the object along the path
  glm::bvec3 lockPosition{false};  // axes that are left as they are
  glm::bvec3 lockRotation{false};
};

// A handle: dropping it leaves the tween running, and using it after the tween has ended does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(Object& target, Vec3 to, float seconds);
  static Tween Move(Object& target, Axis axis, float to, float seconds);
  static Tween LocalMove(Object& target, Vec3 to, float seconds);
  static Tween LocalMove(Object& target, Axis axis, float to, float seconds);
  static Tween Rotate(Object& target, Vec3 degrees, float seconds, Turn turn = Turn::kShortest);
  static Tween LocalRotate(Object& target, Vec3 degrees, float seconds, Turn turn = Turn::kShortest);
  static Tween LookAt(Object& target, Vec3 point, float seconds);
  static Tween Scale(Object& target, Vec3 to, float seconds);
  static Tween Scale(Object& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
  static Tween ShakePosition(Object& target, float seconds, const Shake& shake);
  static Tween ShakeRotation(Object& target, float seconds, const Shake& shake);
  static Tween Path(Object& target, const TweenPath& path, float unitsPerSecond);

  // Any number, through a getter and a setter, for as long as `target` lives.
  static Tween Number(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                      float seconds);

  // Any component with a `color` or an `alpha`: an image, a text, a group.
  template <typename Fading>
  static Tween Fade(Fading& component, float to, float seconds) {
    const auto alpha = [ref = Ref<Fading>(component)]() -> float& {
      if constexpr (requires { ref->color; }) {
        return ref->color.a;
      } else {
        return ref->alpha;
      }
    };
    return Number(
        component.object(), alpha, [alpha](float value) { alpha() = value; }, to, seconds);
  }

  // Options, each returning the tween again.
  Tween With(Ease ease) const;
  Tween Loops(int plays, LoopKind kind = LoopKind::kRestart) const;  // total plays, or `kForever`
  Tween Delay(float seconds) const;
  Tween Pace(float factor) const;  // its own time scale
  Tween Unscaled(bool unscaled = true) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsAlive() const;
  void Pause() const;
  void Play() const;
  void Kill() const;  // leaves the value where it is, and does not complete

  // The same for every tween of one target.
  static void PauseAll(const Object& target);
  static void PlayAll(const Object& target);
  static void KillAll(const Object& target);

  // For the step.
  static void AdvanceAll();

  struct State;

 private:
  // Shows a progress from 0 to 1 (an ease may overshoot).
  using Apply = std::function<void(float progress)>;

  // `begin` reads the start value and returns how to go on from it. It may change the seconds that a
  // play takes, for a length that depends on where the target starts.
  using Begin = std::function<Apply(float& seconds)>;
  static Tween Start(Object& target, float seconds, Begin begin);

  template <typename Change>
  Tween Changed(Change change) const;

  std::weak_ptr<State> state_;
};

}  // namespace engine
