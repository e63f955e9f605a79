// The scripted events that route points hand to the player and to enemies.
#pragma once

#include <utility>
#include <vector>

#include "enemies/enemy_types.h"
#include "engine/core/time.h"
#include "engine/scene/ref.h"

namespace battle {

class EnemyCreat;
class GameCameraEvent;

enum class EventPlayerType {
  CreatEnemy,  // start a wave spawner
  Stop,        // hold the player
  Relive,      // let him move on
};

struct EventPlayerProperty {
  EventPlayerType eventType = EventPlayerType::Relive;
  engine::Ref<EnemyCreat> enemyCreatTf{};                    // `CreatEnemy`
  float nextTm = 0;                                          // seconds to the next event
  std::vector<engine::Ref<EnemyCreat>> unlockEnemyCreats{};  // `Stop`: until these are finished
  engine::Ref<GameCameraEvent> curCameraEvent{};             // `Stop` without spawners: until it has played
};

enum class EventEnemyType { ChangeState, Stop, Relive };

struct EventEnemyProperty {
  EventEnemyType eventType = EventEnemyType::Relive;
  enemies::EnemyState state{};  // `ChangeState`
  float nextTm = 0;             // seconds to the next event
};

struct EnemyEvent {
  enemies::EnemyType curEnemyType = enemies::EnemyType::AllEnemy;  // whom the list is for
  std::vector<EventEnemyProperty> eventPropertys;
};

// Plays a list of events, at most one a step, each followed by its `nextTm` of game time.
template <typename Event>
class EventList {
 public:
  std::vector<Event> eventPropertys;
  bool isEventStart = false;
  float intervalTm = 0;
  int curEventI = 0;

  // Replaces a list that is playing.
  void Begin(std::vector<Event> events) { *this = {std::move(events), true}; }

  // Call it each step. Returns the event that is due now, or null.
  const Event* Advance() {
    if (!isEventStart) return nullptr;
    if (intervalTm > 0) {
      intervalTm -= engine::Time::Delta();
      return nullptr;
    }
    isEventStart = curEventI < std::ssize(eventPropertys);
    if (!isEventStart) return nullptr;
    intervalTm = eventPropertys[curEventI].nextTm;
    return &eventPropertys[curEventI++];
  }
};

}  // namespace battle
