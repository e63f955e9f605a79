// The player's role. He rides the route from point to point, runs each point's events, takes damage,
// dies and is revived. Aiming and shooting belong to the camera rig and the gun.
#pragma once

#include <vector>

#include "battle/route/route_events.h"
#include "enemies/role_base.h"
#include "engine/scene/template.h"

namespace data {
struct Hero_Data;
}
namespace enemies {
class BossEnemy;
}

namespace battle {

class Player : public enemies::RoleBase {
 public:
  static inline engine::Ref<Player> instance;

  // ---- From the template
  float normalChapterHigh = 1.6f;  // metres from his feet to his eye
  int maxDisWithBoss = 2;          // he waits while this many ring points ahead of the boss
  engine::Template planeObj;
  float shakeNowStrength = 0;  // the camera's shake when he is hit
  float nowAttenuation = 0;
  float nowMinStrehgth = 0;
  float durtion = 0;

  // ---- From the last route point
  engine::Ref<engine::Object> targetTf;
  float curMoveSpeed = 0;  // metres a second
  bool isUnnecessaryLookTarget = false;

  std::vector<engine::Ref<EnemyCreat>> unlockEnemyCreats;  // he stands until these are finished
  engine::Ref<enemies::BossEnemy> curBoss;
  bool isStopWaitForBoss = false;
  float curHurtStayTm = 0;

  void Init();
  void CreatGun();  // the first gun, once in a level
  void SetPlayerEvent(std::vector<EventPlayerProperty> eventPropertys);
  void SetUnlockenemyCreats(std::vector<engine::Ref<EnemyCreat>> spawners);
  void SetPlayerHurtStop(float hurtTm);
  void CheckPlayerMove();

  void ReceiveAttack(AttackParam& ap) override;
  void AddHp(int rate) override;

  // Restores whoever is dead, himself or the hostage, and kills the enemies near them.
  void SetPlayerRevive();

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }
  void OnUpdate() override;

  void RunEvent(const EventPlayerProperty& event);
  void CheckUnlock();
  void CheckHurtStop();
  void CheckBossChase();

  EventList<EventPlayerProperty> events;
  bool isAlreadCreatGun = false;
};

// For the triggers of the route.
bool IsPlayer(const engine::Collider& collider);

// The hero table's row for his role level.
const data::Hero_Data& HeroRow();

// The plane that carries him in plane levels. It turns with the view.
class PlayerPlane : public engine::Component {
 public:
  engine::Ref<engine::Object> bodyTf;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace battle
