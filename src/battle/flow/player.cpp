/*
 * Carries the player along the route and decides in each update whether he may move. Four flags
 * can hold him: a hurt, a boss who is too far behind, a route event and his death. Events and hits
 * set them, the checks in OnUpdate clear the first three when their reason has passed, and
 * SetPlayerRevive clears the last. CheckPlayerMove then folds them into `curRoleMoveState`, so it
 * has to run after the checks and before the step towards `targetTf`. Damage and revival change
 * `isDead`, `curHp`, the death camera and the game state together.
 */
#include "battle/flow/player.h"

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/flow/camera_event.h"
#include "battle/flow/enemy_creat.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/guns/player_gun.h"
#include "battle/route/coordinate_line.h"
#include "data/config_data.h"
#include "data/const_data.h"
#include "data/data_manager.h"
#include "enemies/bosses/boss_enemy.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;
using enemies::EnemyType;
using enemies::RoleMoveState;
using framework::SoundManager;

namespace {

constexpr float kReviveRadius = 10;  // metres
constexpr int kHurtVoicePercent = 40;

void SayOneOf(const SoundManager::Clips& lines) {
  SoundManager::self->SetPlayPlayerSpeak(Random::Pick(lines));
}

void KillEnemiesNear(Vec3 centre) {
  // Loops over a copy, because killing an enemy may change the level's own list.
  for (const auto& enemy : LevelManager::EnemyList(LevelManager::instance->LevelEnemys)) {
    if (!enemy || enemy->monsterType == EnemyType::小丑怪J || enemy->monsterType == EnemyType::小丑怪K)
      continue;
    // Built afresh for each enemy, since ReceiveAttack takes it by a reference it may write
    // through.
    AttackParam ap{.damage = kKillingDamage, .isSpecialDead = true};
    if (Distance(enemy->Position(), centre) <= kReviveRadius) enemy->ReceiveAttack(ap);
  }
}

}  // namespace

bool IsPlayer(const Collider& collider) { return collider.object().layer == data::ConstData::PlayerLayer; }

// Looks up the hero in play first and then his saved level, so the row changes as soon as either
// does. Callers should ask again instead of keeping the reference.
const data::Hero_Data& HeroRow() {
  const data::DataManager& state = data::PlayerState();
  return data::ConfigData::Instance().roleConfigData[state.curPlayerI][state._savePlayers.level];
}

void Player::OnCreate() { instance = this; }

void Player::Init() {
  object().SetActive(true);
  GameManager::instance->gamestate = GameState::GameRun;
  const bool isFlying = IsLevelKind(ChapterType::飞机关卡);
  // Sets how high the camera's follow target sits above his feet: the chapter's own height in
  // plane levels, `normalChapterHigh` elsewhere.
  headPoint->SetLocalPosition(
      kUp * (isFlying ? LevelManager::instance->Selected().flyChapterHigh : normalChapterHigh));
  if (isFlying) planeObj.Instantiate(Position());
  CameraManager::instance->SetFollowTarget(*headPoint);
  curRoleMoveState = RoleMoveState::Move;
  HP = curHp = static_cast<float>(HeroRow().life);

  SayOneOf(SoundManager::self->gameStartAc);
  if (data::PlayerState().curSelectChapterI == kPlaneShotLevel) {
    SoundManager::self->SetEffectAC(SoundManager::self->planeflyAudioClip);
  }
}

void Player::CreatGun() {
  // The flag is raised by the test itself, so a second call returns before it can switch the gun
  // again.
  if (std::exchange(isAlreadCreatGun, true)) return;
  // The plane's gun is the last entry of `playerGunPre`: with 8 entries it is index 7. A gun added
  // to that list has to go before it.
  const int planeGun = static_cast<int>(GameManager::instance->playerGunPre.size()) - 1;
  const int gun =
      IsLevelKind(ChapterType::飞机关卡) ? planeGun : data::PlayerState()._savePlayers.selectGunIs;
  CameraManager::instance->playerGun->StartSwitch(gun, false, true);
}

void Player::OnUpdate() {
  // At most one event runs in an update, and it runs first, so a Stop event holds him before he
  // takes this update's step.
  if (const EventPlayerProperty* event = events.Advance()) RunEvent(*event);
  CheckUnlock();
  CheckHurtStop();
  CheckBossChase();
  CheckPlayerMove();
  if (curRoleMoveState == RoleMoveState::Stop || !targetTf) return;
  // The step is scaled by the frame time: at 3 metres a second and 0.02 seconds he moves 0.06
  // metres.
  object().SetPosition(MoveTowards(Position(), targetTf->Position(), curMoveSpeed * Time::Delta()));
}

void Player::CheckPlayerMove() {
  const bool isHeld = isInHurt || isStopWaitForBoss || isStopDoEvent || isDead;
  curRoleMoveState = isHeld ? RoleMoveState::Stop : RoleMoveState::Move;
}

void Player::SetPlayerEvent(std::vector<EventPlayerProperty> eventPropertys) {
  events.Begin(std::move(eventPropertys));
}

void Player::RunEvent(const EventPlayerProperty& event) {
  switch (event.eventType) {
    case EventPlayerType::CreatEnemy:
      event.enemyCreatTf->object().SetActive(true);
      break;
    case EventPlayerType::Stop:
      isStopDoEvent = true;
      // Spawners take precedence over a camera event: when the point has both, the camera event is
      // not switched on. With spawners the stop ends in CheckUnlock; a Relive event ends it in
      // either case.
      if (!event.unlockEnemyCreats.empty()) {
        SetUnlockenemyCreats(event.unlockEnemyCreats);
      } else if (event.curCameraEvent) {
        event.curCameraEvent->object().SetActive(true);
      }
      break;
    case EventPlayerType::Relive:
      isStopDoEvent = false;
      if (!isUnnecessaryLookTarget && targetTf) object().LookAt(targetTf->Position());
      CameraManager::instance->SetRoleRotate();
      break;
  }
}

void Player::SetUnlockenemyCreats(std::vector<Ref<EnemyCreat>> spawners) {
  unlockEnemyCreats = std::move(spawners);
}

void Player::CheckUnlock() {
  // The empty test matters because `all_of` is true for an empty list. Without it, a stop made for
  // a camera event would be lifted in the same update.
  if (unlockEnemyCreats.empty() || !isStopDoEvent) return;
  if (!std::ranges::all_of(unlockEnemyCreats, [](const auto& spawner) { return spawner->isAllOver; })) return;
  unlockEnemyCreats.clear();
  isStopDoEvent = false;
  SayOneOf(SoundManager::self->enemyWaveUnlockAc);
}

void Player::SetPlayerHurtStop(float hurtTm) {
  curHurtStayTm = hurtTm;
  isInHurt = true;
}

void Player::CheckHurtStop() {
  // `curRoleMoveState` still holds the previous update's result here. A hurt of 0 seconds
  // therefore stops him for one update before it is cleared. While he moves unhurt the clock just
  // runs on below zero, which is harmless because SetPlayerHurtStop overwrites it.
  if (curHurtStayTm <= 0 && curRoleMoveState == RoleMoveState::Stop) {
    curHurtStayTm = 0;
    isInHurt = false;
  } else {
    curHurtStayTm -= Time::Delta();
  }
}

void Player::CheckBossChase() {
  if (!curBoss) isStopWaitForBoss = false;  // a boss who is gone would never catch up
  if (!curBoss || !curCoordinateLine || isDead) return;
  // Worked out anew in each update, so the wait ends by itself when the boss closes up. With
  // `maxDisWithBoss` 2, a distance of 1 lets him ride on and 2 holds him.
  isStopWaitForBoss =
      curCoordinateLine->GetDistance(CoordinateLinePointI, curBoss->CoordinateLinePointI) >= maxDisWithBoss;
}

void Player::ReceiveAttack(AttackParam& ap) {
  // Hits are dropped altogether once the level is won or no fighting enemy is left, so a late shot
  // cannot turn a victory into a defeat.
  if (isInvincible || IsGameState(GameState::Win) || LevelManager::instance->isAllEnemyDead()) return;
  // Further hits on a dead player empty the skill gauge and go no further, so the death below is
  // handled once until he is revived.
  if (isDead) return BattleScreen::current->EmptySkillGauge();

  // The clamp makes the exact comparison with 0 valid: 30 life less 50 damage gives 0, not -20.
  curHp = std::max(0.f, curHp - ap.damage);
  if (curHp == 0) {
    isDead = true;
    CameraManager::instance->SetPlayerDeadCamera(true);
    GameManager::instance->gamestate = GameState::Failed;
  }
  SoundManager& sound = *SoundManager::self;
  // About 40 hits in 100 get a spoken line, and the others the plain hurt sound.
  if (Random::Range(0, 100) < kHurtVoicePercent) {
    sound.SetPlayPlayerSpeak(sound.playerHurtAc);
  } else {
    sound.SetEffectAC(sound.playerHurtAudioClip);
  }
  if (isDead) sound.SetEffectAC(sound.heroDeathClip);  // over the hurt, which every hit plays
  CameraManager::instance->CameraShake(CameraShakeType::VerticalShark, shakeNowStrength, nowAttenuation,
                                       nowMinStrehgth, durtion);
  BattleScreen::current->ShowRoleHurt(true);
  BattleScreen::current->ShowRoleBlood(HP, curHp);
}

void Player::AddHp(int rate) {
  RoleBase::AddHp(rate);
  framework::ResourcePool::Instance().Spawn(GameManager::instance->hpAddEffect, Position());
}

// The hostage and the player are handled separately, and both can be restored in one call. If just
// the hostage was dead, the player's life and the game state are not touched here.
void Player::SetPlayerRevive() {
  const Ref<Hostage> hostage = Hostage::Instance;
  if (hostage && hostage->isDead) {
    hostage->SetRelive();
    KillEnemiesNear(hostage->object().Position());
  }
  if (!isDead) return;
  curHp = HP;
  isDead = false;
  CameraManager::instance->SetPlayerDeadCamera(false);
  GameManager::instance->gamestate = GameState::GameRun;
  BattleScreen::current->ShowRoleBlood(HP, curHp);
  KillEnemiesNear(Position());
}

void PlayerPlane::OnCreate() {
  const Vec3 body = bodyTf->LocalPosition();
  // Changes the height alone and keeps the body's own x and z, so the model's offset in the
  // template survives.
  bodyTf->SetLocalPosition({body.x, LevelManager::instance->Selected().flyChapterHigh, body.z});
}

void PlayerPlane::OnUpdate() {
  // Position comes from the player but rotation from the camera rig, since the plane has to follow
  // the view and not the way he faces along the route.
  object().SetPosition(Player::instance->Position());
  object().SetRotation(CameraManager::instance->object().Rotation());
}

}  // namespace battle
