// The parts, looks and sounds that every enemy's template has.
#include <fmt/format.h>

#include "battle/scenery/skinned_mesh_combine.h"
#include "content/effects/particles.h"
#include "content/enemies/blood.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/figure.h"
#include "content/enemies/remains.h"
#include "enemies/effects/enemy_voice.h"
#include "enemies/effects/hit_flinch.h"
#include "enemies/uv_chain_lightning.h"
#include "engine/assets/files.h"
#include "engine/render/line.h"
#include "engine/render/mesh_renderer.h"
#include "framework/effects/life_timers.h"

namespace content {

using namespace enemies;
using namespace engine;

namespace {

// Those that exist of sounds/NAME.ogg and NAME_0.ogg to NAME_2.ogg.
std::vector<AudioClip> Sounds(const std::string& name) {
  // A name without any file gives an empty list and not an error, so an enemy may lack a kind of
  // sound.
  std::vector<AudioClip> clips;
  for (const char* ending : {"", "_0", "_1", "_2"}) {
    const std::string path = fmt::format("sounds/{}{}.ogg", name, ending);
    if (AssetExists(path)) clips.push_back(AudioClip::Load(path));
  }
  return clips;
}

void AddVoice(Object& root, const Enemy& enemy, const std::string& name) {
  auto& voice = root.Add<EnemyVoice>();
  voice.flesh = Sounds("hit_flesh");
  // LoadSound gives one clip that goes through its takes by itself, whereas the lists from Sounds
  // hold every take as a separate clip.
  voice.helmet = {effects::LoadSound("hit_helmet")};
  voice.hurt = Sounds(name + "_hurt");
  voice.attack = Sounds(name + "_attack");
  // All four kinds of cry end up in one list, so which ending a file uses makes no difference
  // here.
  for (const char* cry : {"_groan", "_growl", "_laugh", "_roar"}) {
    std::ranges::copy(Sounds(name + cry), std::back_inserter(voice.roar));
  }
  // Relies on the order of the MonsterId values: ids up to and including 爬行怪 get no death cry.
  if (enemy.curMonsterId > MonsterId::爬行怪) voice.death = Sounds(name + "_death");
}

// A figure of many parts is drawn as one mesh, with one coat of ice; otherwise each part has its own.
void AddIce(const Figure& figure, Enemy& enemy) {
  // Reads curSpecialMonsterId, so DressEnemy has to set that first.
  if (enemy.curSpecialMonsterId == SpecialMonsterId::带四肢) {
    auto& combiner = figure.root.Add<battle::SkinnedMeshCombine>();
    combiner.boneRoot = figure.model;
    combiner.IceBodyRoot = AddHidden(figure.model, "IceBodyRoot");
    enemy.iceBodys = {combiner.IceBodyRoot};
    return;
  }
  for (const auto& part : figure.model.GetAllInChildren<SkinnedRenderer>()) {
    auto& ice = AddHidden(part->object(), "ice").Add<SkinnedRenderer>();
    // The coat shares the mesh and bones of its part and so follows every pose; only the material
    // differs.
    ice.mesh = part->mesh;
    ice.bones = part->bones;
    ice.materials = {IceMaterial()};
    enemy.iceBodys.push_back(ice.object());
  }
}

Object& AddChainLine(Object& chest) {
  Object& holder = AddHidden(chest, "InteractElectric");
  auto& line = holder.Add<LineRenderer>();
  line.startWidth = line.endWidth = 0.22f;
  line.startColor = line.endColor = {0.55f, 0.85f, 1, 1};
  auto& lightning = holder.Add<UVChainLightning>();
  lightning.displacement = 1.2f;
  lightning.detail = 0.1f;
  // Each showing of the line lasts 0.7 s; then it hides itself, ready for the next.
  holder.Add<framework::AutoHide>().life = 0.7f;
  return holder;
}

Object& AddQuarryMark(const Figure& figure) {
  Object& mark = AddHidden(figure.root, "enemyTag");
  // Placed above the top of the figure: one 1.8 m high gets its mark at 2.5 m.
  mark.SetLocalPosition(kUp * (figure.Height() + 0.7f));
  auto& star = mark.Add<SpriteRenderer>();
  star.look = effects::Painted("star");
  star.size = Vec2(0.9f);
  return mark;
}

}  // namespace

// The caller must already have set monsterType and curMonsterId. The order inside counts too:
// curSpecialMonsterId is settled before AddIce branches on it, and DianliuFa is assigned before
// the chain line is hung on it.
void DressEnemy(const Figure& figure, Enemy& enemy, const std::string& voice) {
  figure.AddHitShapes();
  figure.AddEnemyMarks();
  enemy.curRoleType = enemy.monsterType == EnemyType::BadDog ? RoleType::BadDog : RoleType::Enemy;
  // The left arm stands for all limbs: a figure that has this node counts as 带四肢.
  enemy.curSpecialMonsterId = figure.Find("left_arm") ? SpecialMonsterId::带四肢 : SpecialMonsterId::不带四肢;

  enemy.shadowTf = figure.shadow;
  enemy.headPoint = figure.Node("head_point");
  // One chest node serves both as the point for electricity and as the place where the death
  // effect appears.
  enemy.DianliuFa = enemy.DeadEffectCreatPoint = figure.Node("chest");
  // Find is for parts that a figure may lack, as with left_arm above; Node is used for those it is
  // expected to have.
  enemy.enemyHead = figure.Find("head");
  enemy.pigHeadTf = figure.Find("pig_head");
  // Starts hidden and pumps only once something shows it.
  enemy.bloodDrop = AddBleeding(figure.Node("skull"), kUp, 4);
  enemy.colliderWallPoint = figure.root.AddChild("colliderWallPoint");
  enemy.colliderWallPoint->SetLocalPosition(kUp * 0.7f);
  enemy.InteractElectric = AddChainLine(*enemy.DianliuFa);
  enemy.enemyTag = AddQuarryMark(figure);
  AddIce(figure, enemy);
  MakeSeverable(figure, "head", "skull");

  // These are looked up by path, so each needs its registration in RegisterEnemyEffects.
  enemy.electricPrefab = Template::Load(kSparks);
  enemy.BloodPrefab = Template::Load(kBlood);
  enemy.bloodBurstPrefab = Template::Load(kBloodBurst);
  enemy.iceGasPrefab = Template::Load(kIceGas);
  enemy.dropGoldObj = Template::Load(kGoldDrop);

  figure.model.Add<HitFlinch>();
  AddVoice(figure.root, enemy, voice);
}

}  // namespace content
