// What each kind of tween moves. The functions here may hold their target by plain reference: a tween
// never runs once its target is gone.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

template <typename Value>
Value Between(Value from, Value to, float progress) {
  // The goal is returned exactly at 1, where rounding might miss it. Progress beyond 1 overshoots:
  // from 0 to 10, 1.1 gives 11.
  return progress == 1 ? to : from + (to - from) * progress;
}

// Works in two stages: the outer function is the `begin` of the tween, and reads `from` only when
// called, after the delay. The inner one it returns is the `apply` for every later step. `AxisTo`
// and `AnglesTo` are built the same way.
auto VectorTo(Object& target, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to) {
  return [=, &target](float&) {
    return [=, &target, from = (target.*get)()](float t) { (target.*set)(Between(from, to, t)); };
  };
}

auto AxisTo(Object& target, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Axis axis, float to) {
  // Relies on the order of `Axis` matching the vector's components.
  const int index = static_cast<int>(axis);
  return [=, &target](float&) {
    return [=, &target, from = (target.*get)()[index]](float t) {
      // Read afresh each time, so that the other two axes stay free: one tween may move x while
      // another moves y.
      Vec3 value = (target.*get)();
      value[index] = Between(from, to, t);
      (target.*set)(value);
    };
  };
}

auto AnglesTo(Object& target, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to, Turn turn) {
  return [=, &target](float&) {
    const Vec3 from = (target.*get)();
    Vec3 goal = to;
    if (turn == Turn::kShortest) {
      // Restates the goal relative to the start: from 350 to 10 degrees it becomes 370, so the
      // turn goes 20 degrees forward and not 340 back.
      for (int axis = 0; axis < 3; ++axis) goal[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
    }
    return [=, &target](float t) { (target.*set)(Between(from, goal, t)); };
  };
}

// Offsets that swing from side to side, beginning and ending at rest.
std::vector<Vec3> Swings(float seconds, const Shake& shake) {
  // Ten swings a second for half a second give a count of 5, hence 6 points: rest, four swings,
  // rest. The minimum of 2 leaves at least one swing however short the shake.
  const int count = std::max(2, static_cast<int>(shake.vibrato * seconds));
  std::vector<Vec3> swings{kZero};
  Vec3 direction = Normalized(shake.strength);
  for (int i = 1; i < count; ++i) {
    // With a count of 5 the swings have strengths 1, 0.8, 0.6 and 0.4.
    const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1;
    // Multiplied axis by axis, so an axis with no strength stays still even when the direction has
    // turned towards it.
    swings.push_back(direction * shake.strength * fade);
    const Vec3 axis = Random::OnSphere();
    // The opposite direction, turned by a random angle about a random axis. A randomness of 0
    // swings along one line.
    direction = AngleAxis(Random::Range(0.f, shake.randomness), axis) * -direction;
  }
  swings.push_back(kZero);
  return swings;
}

auto Shaking(Object& target, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), float seconds,
             const Shake& shake) {
  return [=, &target](float&) {
    // The rest value is read once and each offset is added to it, so offsets do not pile up. The
    // swings are drawn once as well, so further loops repeat them.
    return [=, &target, rest = (target.*get)(), swings = Swings(seconds, shake)](float t) {
      // With 6 points, t = 0.5 gives place 2.5, halfway between points 2 and 3. The clamp is for
      // eases that overshoot.
      const float place = Clamp01(t) * (swings.size() - 1);
      // Stops at the last but one, so that `index + 1` exists at t = 1.
      const std::size_t index = std::min(static_cast<std::size_t>(place), swings.size() - 2);
      (target.*set)(rest + Between(swings[index], swings[index + 1], place - index));
    };
  };
}

// A path as straight pieces, measured along its length.
class MeasuredPath {
 public:
  MeasuredPath(Vec3 start, const TweenPath& path) {
    std::vector<Vec3> corners = path.points;
    // Also covers an empty list, so there is at least one corner from here on.
    if (corners.empty() || corners.front() != start) corners.insert(corners.begin(), start);
    if (path.closed) corners.push_back(start);
    const int last = static_cast<int>(corners.size()) - 1;
    const auto corner = [&](int i) {
      // `CatmullRom` needs a neighbour on either side of a stretch. A closed path wraps round,
      // skipping the repeated start: with `last` = 4, corner -1 is corner 3 and corner 5 is corner
      // 1. An open one repeats its end corners.
      return corners[path.closed ? (i + last) % last : std::clamp(i, 0, last)];
    };
    // A straight stretch is a single piece, for which the curve is taken only at 0, the corner
    // itself.
    const int pieces = path.curved ? std::max(path.resolution, 1) : 1;
    for (int i = 0; i < last; ++i) {
      for (int piece = 0; piece < pieces; ++piece) {
        Append(CatmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2), 1.f * piece / pieces));
      }
    }
    // The loop adds only the beginning of each piece, so the final corner is still due.
    Append(corners.back());
  }

  float Length() const { return distances_.back(); }

  // The point and the direction at a share of the length.
  std::pair<Vec3, Vec3> At(float share) const {
    // A path without length has a single point. The zero direction tells `Path` to leave the
    // rotation alone.
    if (points_.size() < 2) return {points_.front(), kZero};
    const float distance = Clamp01(share) * Length();
    // Finds the end of the piece that holds the distance. Leaving out the first and last entries
    // keeps `i` between 1 and the last index, so `i - 1` exists. With distances 0, 3 and 7, a
    // distance of 5 gives i = 2, and the point lies 2 back from that end.
    const auto i =
        std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const Vec3 direction = Normalized(points_[i] - points_[i - 1]);
    return {points_[i] - direction * (distances_[i] - distance), direction};
  }

 private:
  void Append(Vec3 point) {
    // A running total, one entry for each point, which keeps the list sorted for the search in
    // `At`.
    distances_.push_back(points_.empty() ? 0 : distances_.back() + Distance(points_.back(), point));
    points_.push_back(point);
  }

  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

}  // namespace

Tween Tween::Move(Object& target, Vec3 to, float seconds) {
  return Start(target, seconds, VectorTo(target, &Object::Position, &Object::SetPosition, to));
}

Tween Tween::Move(Object& target, Axis axis, float to, float seconds) {
  return Start(target, seconds, AxisTo(target, &Object::Position, &Object::SetPosition, axis, to));
}

Tween Tween::LocalMove(Object& target, Vec3 to, float seconds) {
  return Start(target, seconds, VectorTo(target, &Object::LocalPosition, &Object::SetLocalPosition, to));
}

Tween Tween::LocalMove(Object& target, Axis axis, float to, float seconds) {
  return Start(target, seconds, AxisTo(target, &Object::LocalPosition, &Object::SetLocalPosition, axis, to));
}

Tween Tween::Rotate(Object& target, Vec3 degrees, float seconds, Turn turn) {
  return Start(target, seconds,
               AnglesTo(target, &Object::EulerAngles, &Object::SetEulerAngles, degrees, turn));
}

Tween Tween::LocalRotate(Object& target, Vec3 degrees, float seconds, Turn turn) {
  return Start(target, seconds, AnglesTo(target, &Object::LocalEuler, &Object::SetLocalEuler, degrees, turn));
}

Tween Tween::LookAt(Object& target, Vec3 point, float seconds) {
  return Start(target, seconds, [&target, point](float&) {
    const Vec3 direction = Normalized(point - target.Position());
    // Both rotations are fixed when the tween begins, so later movement of the target does not
    // change the goal. A target that stands at the point keeps its rotation.
    const Quat from = target.Rotation(), to = direction == kZero ? from : LookRotation(direction);
    return [=, &target](float t) { target.SetRotation(Slerp(from, to, t)); };
  });
}

Tween Tween::Scale(Object& target, Vec3 to, float seconds) {
  return Start(target, seconds, VectorTo(target, &Object::LocalScale, &Object::SetLocalScale, to));
}

Tween Tween::ShakePosition(Object& target, float seconds, const Shake& shake) {
  const auto begin = Shaking(target, &Object::LocalPosition, &Object::SetLocalPosition, seconds, shake);
  // Linear keeps the swings evenly spaced in time; the default ease would crowd them into the
  // beginning.
  return Start(target, seconds, begin).With(Ease::kLinear);
}

Tween Tween::ShakeRotation(Object& target, float seconds, const Shake& shake) {
  const auto begin = Shaking(target, &Object::LocalEuler, &Object::SetLocalEuler, seconds, shake);
  return Start(target, seconds, begin).With(Ease::kLinear);
}

// How long it takes is known once it begins, from where the target is then.
Tween Tween::Path(Object& target, const TweenPath& path, float unitsPerSecond) {
  return Start(target, 0, [=, &target](float& seconds) -> Apply {
    const MeasuredPath way(target.Position(), path);
    // Replaces the 0 given to `Start` before `Advance` first uses it: 12 units at 4 a second take
    // 3 seconds.
    seconds = way.Length() / unitsPerSecond;
    return [=, &target](float t) {
      const auto [point, direction] = way.At(t);
      // `mix` with a vector of bools picks the second value where it is true, so a locked axis
      // keeps what the target has at that moment.
      target.SetPosition(glm::mix(point, target.Position(), path.lockPosition));
      if (!path.lookAhead || direction == kZero) return;
      target.SetEulerAngles(
          glm::mix(ToEuler(LookRotation(direction)), target.EulerAngles(), path.lockRotation));
    };
  });
}

Tween Tween::Number(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds) {
  // `get` is called once, when the tween begins, and `set` at each advance.
  return Start(target, seconds,
               [=](float&) { return [=, from = get()](float t) { set(Between(from, to, t)); }; });
}

}  // namespace engine
