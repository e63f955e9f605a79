// Triggers on the route that bring up hints, dialogue and tips on the in-battle screen.
#pragma once

#include <string>
#include <vector>

#include "data/teach_step.h"
#include "engine/scene/object.h"

namespace hud {

// Fires once, for the player, and then destroys its object.
class OneTimeTrigger : public engine::Component {
 protected:
  virtual void Fire() = 0;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  bool isOntrigger = false;
};

class GuideIten : public OneTimeTrigger {
 public:
  data::TeachEnum GuideType = data::TeachEnum::滑动;

 private:
  void Fire() override;
};

class TalkItem : public OneTimeTrigger {
 public:
  std::vector<std::string> tasks;  // the lines

 private:
  void Fire() override;
};

// Shows the tower's tip a moment after its object is switched on.
class TipOfelectricTower : public engine::Component {
 public:
  static constexpr float kDelay = 0.5f;  // seconds

  float waitTImes = kDelay;
  std::vector<std::string> str{"Hit Green Switch"};

  void waitShowTip();

 private:
  void OnUpdate() override;

  bool Isstart = true;  // the tip is still to come
};

// Switches the tip on, unless the player has been taught about the towers.
class OpenTipOfelectricTower : public engine::Component {
 public:
  engine::Ref<engine::Object> Go;  // the tip's object

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hud
