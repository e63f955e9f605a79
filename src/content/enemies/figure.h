// Builds the body of a role from models/figures/NAME.glb and NAME.yaml.
//
//   Figure figure(root, "spitter");
//   auto& spitter = root.Add<RemoteEnemy>();
//   spitter.monsterType = ...; spitter.curMonsterId = ...;
//   DressEnemy(figure, spitter, "spitter");
//   AddAgent(figure);
//   spitter.animator = figure.Animate([&](StateGraph& graph) { AddEnemyStates(graph, figure, spitter); });
//   spitter.Attacks = {AddThrow(figure, "Attack0", Template::Load(kSpit), {0, 1.6f, 0.5f})};
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "enemies/attacks/distance_attack.h"
#include "enemies/attacks/normal_skill.h"
#include "enemies/enemy.h"
#include "engine/assets/yaml.h"
#include "engine/physics/collider.h"

namespace content {

class Figure {
 public:
  // Adds the model, with its helmet, pig head and second head hidden, and a blob shadow.
  Figure(engine::Object& root, std::string name);

  engine::Object& root;
  const std::string name;
  const std::string file;
  const engine::Yaml facts;
  engine::Object& model;
  engine::Object& shadow;

  float Height() const { return facts["height"].Float(); }
  engine::Object* Find(std::string_view node) const { return model.FindDescendant(node); }
  engine::Object& Node(std::string_view node) const;  // throws when there is none

  bool HasClip(const std::string& clip) const { return facts["clips"].Has(clip); }
  int Variants(const std::string& stem) const;  // how many of the clips `stem`0, `stem`1... it has
  float Blow(const std::string& clip) const;    // the normalized time at which the attack lands

  // Puts the root on the enemy layer with a kinematic body, and the hit shapes on the bones, tagged by zone.
  // Shots know whom they strike by these, the dog ally included.
  void AddHitShapes() const;
  // What tells route points and traps that an enemy has come. Call after AddHitShapes.
  void AddEnemyMarks() const;
  std::vector<engine::Ref<engine::Collider>> HitShapes(std::string_view tag) const;

  // Gives the model a state machine. `design` runs once for all the figures of this name.
  engine::StateMachine& Animate(const std::function<void(engine::StateGraph&)>& design) const;
};

// Hit shapes, anchors, the head, blood, ice, sparks, coins, the sniper's marker and the flash and sound of
// hits: every template field of `Enemy` but its identity, `attackRadius`, `animator` and the sequences.
// `voice` begins the names of its sounds: "walker" finds walker_hurt_0 and so on.
void DressEnemy(const Figure& figure, enemies::Enemy& enemy, const std::string& voice);

engine::Object& AddHidden(engine::Object& parent, std::string name);

// A navigation agent and the obstacle that stands in for it.
void AddAgent(const Figure& figure, float radius = 0.4f);

// A state with its behaviour for each of the clips Idle, Walk, Run, Attack, Hurt, Dead, Come, WakeUp,
// Provoke (with their variants), Roll and Shake that the figure has. Hurt0 to Hurt6 always exist. The
// enemy's identity decides the kind of shake and entrance, and the pace of the gaits.
void AddEnemyStates(engine::StateGraph& graph, const Figure& figure, const enemies::Enemy& enemy);

// A hidden sequence over a clip, whose one step `fillStep` furnishes and the clip's blow shows.
enemies::NormalSkill& AddSequence(const Figure& figure, const std::string& clip,
                                  const engine::Template::Builder& fillStep);
enemies::NormalSkill& AddStrike(const Figure& figure, const std::string& clip,
                                enemies::SelfType owner = enemies::SelfType::Enemy);
enemies::NormalSkill& AddThrow(const Figure& figure, const std::string& clip,
                               const engine::Template& projectile, engine::Vec3 from);  // in its own frame

}  // namespace content
