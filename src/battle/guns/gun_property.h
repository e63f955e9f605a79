// What one gun is and how it handles. Every gun template has one on its root.
#pragma once

#include "data/config_records.h"
#include "data/player_records.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace battle {

class BulletCreat;

enum class CrossType {
  十字,  // cross
  交叉,  // X
  圆,    // circle
  花,    // flower
};

class GunProperty : public engine::Component {
 public:
  // Local positions and Euler angles: in the normal view, and zoomed.
  struct GunCreatPos {
    engine::Vec3 oriPos{0}, oriRotate{0};
    engine::Vec3 changePos{0}, changeRotate{0};
  };

  GunCreatPos gunCreatPos;
  engine::Ref<engine::Object> gunTf;  // the model, shown when the draw starts
  engine::Ref<engine::StateMachine> gunAnimator;
  bool isHaveShowReady = false;              // works its action after the draw
  bool isHaveShootReady = false;             // and after a reload
  bool isCanShootWhenRefreshBullet = false;  // reloads round by round, and a shot cuts that short
  float fireInterValTm = 0;                  // seconds between shots, at least
  int bulletReloadNum = 1;                   // the count at which a reload clip fills the magazine
  engine::Ref<BulletCreat> shootSkill;
  CrossType crossType = CrossType::十字;
  data::GameGunType curGuntype = data::GameGunType::普通手枪;
  data::Gun_Data gunData;  // for its gun level

  engine::AudioClip shootAudioClip, pullGunAudioClip, refreshBulletAudioClip;
  engine::AudioClip shootReadyAudioClip, hideGunAudioClip;

  bool isAutomaticCharge = false;  // the magazine refills by itself while the gun is idle
  int automaticAdd = 0;            // rounds a step
  float addSpeedTm = 0;            // seconds between steps
  float addInterValTm = 0;         // seconds before the first

  engine::Template ShellPrefab;  // may be empty

  engine::Object& curTransform() const { return object(); }
};

}  // namespace battle
