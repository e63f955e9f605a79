// The pooled remains of a walker that is blown apart: five pieces that fly each time they are shown.
#pragma once

#include <array>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace enemies {

class BommEnemy : public engine::Component {
 public:
  struct Piece {
    engine::Ref<engine::Object> object{};
    engine::Vec3 addForce{0};  // newtons for one step, in the world
    engine::Vec3 initPos{0};
    engine::Ref<engine::RigidBody> leavingBody{};  // taken off when hidden: it goes at the end of that step
  };

  Piece head, leftArm, leftLeg, rightArm, rightLeg;
  engine::Ref<engine::Object> boomPosition;  // its local position is the blast's centre in the world
  engine::Ref<engine::Object> lizibaozha;    // the particles
  int addboomforce = 100;

  void Boom();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine BoomOnceBare();  // at once, unless a piece still has the body that it is losing

  std::array<Piece*, 5> Pieces() { return {&head, &leftArm, &leftLeg, &rightArm, &rightLeg}; }

  bool IsFirst = true;
};

}  // namespace enemies
