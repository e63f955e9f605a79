// The states and kinds of enemies.
#pragma once

namespace enemies {

// The logical state; its number is also the animation parameter "StateI".
enum class EnemyState {
  待机,  // idle
  行走,  // walk
  跑步,  // run
  攻击,  // attack
  受伤,  // hurt
  死亡,  // dying
  销毁,  // destroyed: final
  出场,  // entrance
  翻滚,  // roll
  挑衅,  // provoke
  技能,  // skill
  起身,  // get up
  接头,  // a clown puts his head back on
  抖动,  // shake
};

// The behaviour family.
enum class EnemyType {
  普通怪,   // walker
  远程怪,   // ranged
  爬行怪,   // crawler
  小丑怪J,  // clown J
  小丑怪K,  // clown K
  Boss,
  BadDog,
  AllEnemy = 10000,  // in route events: every family
};

// The key of the monster table.
enum class MonsterId {
  瘦普通怪,  // thin walker
  胖普通怪,  // fat butcher
  女普通怪,  // nurse
  远程怪,    // spitter
  爬行怪,    // crawler
  小丑怪J,   // clown J
  小丑怪K,   // clown K
  Boss,
  BadDog,
};

enum class SpecialMonsterId {
  不带四肢,  // a model without separate limbs
  带四肢,    // a model with separate limbs
};

enum class HurtType {
  身体受伤,  // body
  头部受伤,  // head
  左手受伤,  // left hand
  右手受伤,  // right hand
  腿部受伤,  // leg
};

}  // namespace enemies
