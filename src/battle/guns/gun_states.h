// What happens at the moments of a gun's animation: one behaviour for each `GunState`.
#pragma once

#include <string_view>

#include "battle/guns/gun_property.h"
#include "engine/animation/state_behaviour.h"

namespace battle {

class PlayerGun;

// Fixes the order for its subclasses: Begin on entry, then Update each frame, followed by
// EndOfClip when the clip has played through. No hook runs without a gun in hand, so none has to
// test for one.
class GunStateBehaviour : public engine::StateBehaviour {
 protected:
  virtual void Begin(GunProperty& gun) = 0;
  virtual void Update(GunProperty& /*gun*/, const engine::StateInfo& /*state*/) {}
  // Called on every frame that finds the clip played through, so it has to start a clip or be fit
  // to run again.
  virtual void EndOfClip(GunProperty& /*gun*/) {}

  // Looked up on each entry, before Begin.
  engine::Ref<PlayerGun> curGun;

 private:
  void OnEnter(engine::StateMachine& machine, const engine::StateInfo& state) final;
  void OnUpdate(engine::StateMachine& machine, const engine::StateInfo& state) final;
};

class AnimatorGunShowIdle : public GunStateBehaviour {
  void Begin(GunProperty& gun) override;
  void Update(GunProperty& gun, const engine::StateInfo& state) override;

  double automaticChargeTm = 0;  // game time of the last refill
  // Refills wait until game time passes this; entering Idle sets it anew, so each shot puts them
  // off.
  double startChargeTm = 0;
};

class AnimatorGunShowPre : public GunStateBehaviour {
  void Begin(GunProperty& gun) override;
  void EndOfClip(GunProperty& gun) override;
};

class AnimatorGunShowOver : public GunStateBehaviour {
  void Begin(GunProperty& gun) override;
  void EndOfClip(GunProperty& gun) override;
};

class AnimatorGunShowRefreshBullet : public GunStateBehaviour {
  void Begin(GunProperty& gun) override;
  void EndOfClip(GunProperty& gun) override;
};

class AnimatorGunShowShootReady : public GunStateBehaviour {
  void Begin(GunProperty& gun) override;
  void EndOfClip(GunProperty& gun) override;
};

class AnimatorGunShowShoot : public GunStateBehaviour {
  void Begin(GunProperty& gun) override;
  void Update(GunProperty& gun, const engine::StateInfo& state) override;
  void EndOfClip(GunProperty& gun) override;
  // Called by Begin when the gun has a shootSkill; an override changes how the round is launched
  // and keeps the rest of the shot.
  virtual void Fire(BulletCreat& emitter);

  bool isClic = false;  // the cross-hair has opened
};

// The grenade launcher's shot.
class AnimationLiudanGunShowShoot : public AnimatorGunShowShoot {
  void Fire(BulletCreat& emitter) override;
};

}  // namespace battle
