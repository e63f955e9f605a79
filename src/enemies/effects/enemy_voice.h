// The sounds of an enemy's body and throat: the hits that it takes, its attacks and its roars.
#pragma once

#include <vector>

#include "enemies/enemy.h"
#include "engine/audio/audio_clip.h"

namespace enemies {

class EnemyVoice : public engine::Component {
 public:
  std::vector<engine::AudioClip> flesh, helmet, hurt, attack, roar;
  std::vector<engine::AudioClip> death;  // only for a kind whose cry the sound service lacks

  void Hit(battle::EnemySite site);

 private:
  void OnCreate() override { enemy = object().Get<Enemy>(); }
  void OnLateUpdate() override;

  engine::Ref<Enemy> enemy;
  EnemyState heardState = EnemyState::待机;
  double nextThud = 0, nextCry = 0;  // game times
};

}  // namespace enemies
