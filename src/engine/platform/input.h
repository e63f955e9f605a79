// Fingers, the mouse and keys as one step sees them. The window or a script feeds events at any
// time; they take effect when the next step begins and stay unchanged throughout it.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

// kBack is the phone's back key: Escape on a keyboard.
// clang-format off
enum class Key {
  kBack, kSpace, kQ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7,
};
// clang-format on

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

// A finger has one phase a step, so even the quickest tap is a step of kBegan and a step of kEnded.
struct Touch {
  int fingerId = 0;  // the same from kBegan to kEnded or kCanceled
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position{0};  // screen pixels from the bottom left
  Vec2 delta{0};     // movement since the previous step

  bool IsDown() const { return phase != TouchPhase::kEnded && phase != TouchPhase::kCanceled; }
};

class Input {
 public:
  // The mouse, while its left button is held, is the finger with this id.
  static constexpr int kMouseFinger = 0;

  // Oldest finger first, those lifted in this step included. Valid until the next step.
  static std::span<const Touch> Touches();

  static bool KeyPressed(Key key);  // went down in this step
  static bool KeyHeld(Key key);     // is down, from the step of the press on

  static Vec2 MousePosition();  // also while no button is held
  static bool MousePressed();   // the left button went down in this step
  static bool MouseHeld();

  // Feeding. Moving a finger that is not down does nothing, but for MousePosition.
  static void FeedFingerDown(int fingerId, Vec2 position);
  static void FeedFingerMove(int fingerId, Vec2 position);
  static void FeedFingerUp(int fingerId, Vec2 position);
  static void FeedKey(Key key, bool down);
  static void FeedCancel();  // focus was lost: cancels every finger and releases every key

  // The step's first phase: applies the events fed since the previous one.
  static void BeginStep();
};

}  // namespace engine
