// Aids for editor runs: collider outlines, a frame counter, and annotations for a field inspector.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace framework {

// Draws its object's box collider solid red.
class DrawBox : public engine::Component {
  void OnDrawDebug() override;
};

// Outlines a box collider in cyan, unscaled.
class ShowGizmosBox : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> boxCollider;  // none: its object's

 private:
  void OnDrawDebug() override;
};

// Measures frames a second by the machine's clock, and shows them in a box on the canvas.
class FPS : public engine::Component {
 public:
  float updateInterval = 1;

  float GetFPS() const { return fps; }
  bool HasFPS() const { return gotIntervals > 2; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Ref<engine::Text> box;
  std::chrono::steady_clock::time_point lastSample;
  double accum = 0;
  int frames = 0, gotIntervals = 0;
  float timeleft = 0, fps = 15;
};

// A field's label, with a range unless both ends are -1.
struct CNNameAttribute {
  explicit CNNameAttribute(std::string lable) : lable(std::move(lable)) {}
  CNNameAttribute(float min, float max, std::string labl) : min(min), max(max), lable(std::move(labl)) {}

  float min = -1, max = -1;
  std::string lable;
};

// These show a field only while other fields of its component have certain values.

struct VisibilityWithBoolAttribute {
  std::string boolName;
  bool isShowWithTrue = true;
};

struct VisibilityWithBoolsAttribute {
  bool isShowWithTrue = true;
  std::vector<std::string> boolNames;
};

struct VisibilityWithEnumAttribute {
  std::string enumName;
  bool isShowWithEqual = true;
  std::vector<int> enumIndexs;
};

struct VisibilityWithBoolAndEnumAttribute {
  std::string boolName;
  bool isShowWithTrue = true;
  std::string enumName;
  bool isShowWithEqual = true;
  std::vector<int> enumIndexs;
};

}  // namespace framework
