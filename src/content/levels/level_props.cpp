/*
 * Turns the entries of a route point into objects of the level: props, triggers and the scripted
 * camera flight. AddProp picks an adder by the key that names the kind, while AddHappenings and
 * AddTowerTip hang triggers on a holder that the caller has already placed. Positions and facings
 * go through Site and are worked out from its current stop, so `site.stop` must be set before
 * anything here is called. A value out of its range ends in Fail on the node to blame, so that the
 * message points into the level file.
 */
#include "content/levels/level_props.h"

#include <fmt/format.h>

#include "battle/flow/hostage.h"
#include "battle/guns/player_gun.h"
#include "battle/props/oil_box.h"
#include "battle/props/wooden_box.h"
#include "battle/route/enemy_marks.h"
#include "content/levels/figures.h"
#include "enemies/mouse_zombie.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "hud/route_triggers.h"

namespace content {

using namespace battle;
using namespace engine;

namespace {

constexpr float kHaltRadius = 1;  // metres
constexpr int kLastHandGun = 17;
constexpr int kShotCameraDepth = 10;  // over the rig's

// Uses Point and not OnGround, so a prop may stand off the navigation mesh. It is turned towards
// the stop that is current now; a later change of the stop does not turn it again.
Object& Place(Site& site, const std::string& name, const Yaml& at) {
  const Vec3 position = site.Point(at);
  return Template::Load("Props/" + name).Instantiate(position, site.FacingStop(position), &site.root);
}

void AddBarrels(Site& site, const Yaml& prop) {
  prop.AllowKeys({"barrel"});
  std::vector<Ref<OilBox>> chain;
  for (const Yaml& at : Site::Each(prop["barrel"]))
    chain.push_back(Place(site, "oil_barrel", at).Get<OilBox>());
  // Linked only once all are placed, because each barrel gets the whole list, itself included.
  // With three barrels every one holds three references. Barrels of another prop entry form a
  // chain of their own.
  for (const auto& barrel : chain) barrel->relationOilBox = chain;
}

Object& AddCrate(Site& site, const Yaml& prop) {
  prop.AllowKeys({"crate", "holds", "amount"});
  auto& crate = *Place(site, "crate", prop["crate"]).Get<WoodenBox>();
  // What each holds, and the most of it: gold comes out a coin at a time, and each dog is a figure.
  struct Holding {
    SceneItemType type;
    int most;
  };
  // The word in the file settles both the type and the limit for `amount`: "dog" allows 0 to 10,
  // "gold" 0 to 10000. A new content needs its limit here as well.
  const Holding holds = prop["holds"].OneOf<Holding>({{"gold", {SceneItemType::Gold, 10000}},
                                                      {"health", {SceneItemType::Hp, 1000}},
                                                      {"pig_head", {SceneItemType::PigHead, 1}},
                                                      {"dog", {SceneItemType::Dog, 10}}});
  crate.curType = holds.type;
  // Without an `amount` the crate keeps the counts that its template gave it.
  if (prop.Has("amount")) {
    const int amount = prop["amount"].Int();
    if (amount < 0 || amount > holds.most) {
      prop["amount"].Fail(fmt::format("a crate holds from 0 to {} of it", holds.most));
    }
    // All three counters get the number, so nothing here has to choose the one that belongs to
    // `curType`.
    crate.goldCnt = crate.hpAdd = crate.dogCnt = amount;
  }
  return crate.object();
}

void AddTower(Site& site, const Yaml& prop) {
  prop.AllowKeys({"tower", "yaw"});
  Object& tower = Place(site, "electric_tower", prop["tower"]);
  // Replaces the facing towards the stop that Place gave it. The yaw is in degrees about the
  // vertical axis of the level, so it does not depend on where the player stands.
  if (prop.Has("yaw")) tower.SetEulerAngles({0, prop["yaw"].Float(), 0});
}

void AddWindmill(Site& site, const Yaml& prop) {
  prop.AllowKeys({"windmill"});
  Place(site, "windmill", prop["windmill"]);
}

void AddPopups(Site& site, const Yaml& prop) {
  prop.AllowKeys({"popups", "size"});
  const Vec3 centre = site.OnGround(prop["popups"]);
  const Vec2 size = prop["size"].As<Vec2>();
  constexpr float kWidest = 100;  // metres
  // Put as "not all in range" rather than "one out of range", because every comparison with a NaN
  // is false: this way a NaN fails too.
  if (!(size.x > 0 && size.y > 0 && size.x <= kWidest && size.y <= kWidest)) {
    prop["size"].Fail(fmt::format("an area is above 0 and at most {} m each way", kWidest));
  }
  Object& area = site.Mark("Popups", centre, site.FacingStop(centre));
  auto& box = area.Add<BoxCollider>();
  // The file gives width and depth on the ground, so the second number becomes z; the height of 1
  // is fixed. A size of [6, 4] makes a box of 6 by 1 by 4.
  box.size = {size.x, 1, size.y};
  box.SetEnabled(false);  // only its size counts
  area.Add<enemies::CreatMouseZombie>().zombieObj = Template::Load("Enemies/popup_zombie");
}

void AddHalt(Site& site, const Yaml& prop) {
  using enemies::EnemyState;
  prop.AllowKeys({"halt", "pose"});
  const Vec3 position = site.OnGround(prop["halt"]);
  // NeedSight only notes the point. It is judged at the next CheckSights, from the stop that is
  // current then.
  site.NeedSight(prop["halt"], position);
  Object& trigger = Site::AddTrigger(site.Mark("Halt", position), "trigger", kHaltRadius);
  trigger.Add<SetEnemyStopToDoSomething>().enemyState =
      prop["pose"].OneOf<EnemyState>({{"idle", EnemyState::待机}, {"roar", EnemyState::挑衅}});
}

// Each has an object of its own, because some destroy theirs when they have fired.
template <typename T>
T& AddRouteTrigger(Object& place, std::string name) {
  // The trigger is a child of `place` and has the player's radius. The returned component is of
  // the type asked for, so that callers can fill in its one field on the same line.
  return Site::AddTrigger(place, std::move(name), kPlayerRadius).Add<T>();
}

void AddHint(const Yaml& hint, Object& place) {
  using data::TeachEnum;
  // This word is handled by AddTowerTip, which the route builder calls earlier. Without the
  // return, OneOf would meet a word that is not in its table.
  if (hint.Text() == "tower") return;
  AddRouteTrigger<hud::GuideIten>(place, "hint").GuideType =
      hint.OneOf<TeachEnum>({{"swipe", TeachEnum::滑动},
                             {"fire", TeachEnum::开火},
                             {"reload", TeachEnum::换子弹},
                             {"skill", TeachEnum::放技能}});
}

Object& AddSceneryPlane(Site& site, const Yaml& points) {
  const Vec3 from = site.Point(points[0]), to = site.Point(points[1]);
  // The heading is flattened, so a path that climbs or sinks does not pitch the model. `points[0]`
  // is where it starts and `points[1]` where it is bound.
  Object& plane = site.Mark("SceneryPlane", from, LookRotation(Flat(to - from)));
  AddPlaneModel(plane);
  plane.Add<ScenePlaneMove>().targetTf = site.Mark("PlaneTarget", to);
  return plane;
}

// The camera glides to the player's eye, and looks at `look` until it turns to face his way.
Clip ShotClip(const Site& site, Vec3 from, Vec3 look, float seconds) {
  constexpr int kKeys = 24;
  std::vector<Clip::Key> places, angles;
  // Both ends are included, which makes 25 keys. For a shot of 4 s they lie a sixth of a second
  // apart.
  for (int key = 0; key <= kKeys; ++key) {
    const float t = static_cast<float>(key) / kKeys;
    const Vec3 place = Lerp(from, site.Eye(), glm::smoothstep(0.f, 1.f, t));
    // The second smoothstep stays at 0 until t reaches 0.45, so for that long the camera looks
    // straight at `look`, from wherever it has got to. It then swings over, and at t = 1 matches
    // the stop's heading exactly, so the view does not jump when the shot ends.
    const Quat turn =
        Slerp(LookRotation(look - place), LookRotation(site.stop.forward), glm::smoothstep(0.45f, 1.f, t));
    const Vec3 euler = ToEuler(turn);
    // Angles are stored as a running sum of shortest turns, so that blending between keys never
    // goes the long way round. After 170, a yaw of -175 is stored as 185, a step of 15 degrees
    // instead of 345 back. Roll stays at 0.
    const Vec3 before = angles.empty() ? kZero : angles.back().value;
    places.push_back({t * seconds, place});
    angles.push_back(
        {t * seconds, before + Vec3(DeltaAngle(before.x, euler.x), DeltaAngle(before.y, euler.y), 0)});
  }
  return Clip(GameCameraEvent::kState).Move("", places).Turn("", angles);
}

}  // namespace

// Crates come first and apart from the table, because the object itself is needed for
// `awardBoxes`; the other adders return nothing.
void AddProp(Site& site, const Yaml& prop, std::vector<Ref<Object>>& awardBoxes) {
  if (prop.Has("crate")) {
    Object& crate = AddCrate(site, prop);
    if (!site.Is(ChapterType::无尽关卡)) return;
    crate.SetActive(false);
    return awardBoxes.push_back(crate);
  }
  constexpr std::pair<const char*, void (*)(Site&, const Yaml&)> kKinds[] = {{"barrel", AddBarrels},
                                                                             {"tower", AddTower},
                                                                             {"windmill", AddWindmill},
                                                                             {"popups", AddPopups},
                                                                             {"halt", AddHalt}};
  for (const auto& [key, add] : kKinds) {
    // The first key found decides. An entry that names two kinds, say barrel and tower, goes to
    // AddBarrels, whose AllowKeys does not list the other.
    if (prop.Has(key)) return add(site, prop);
  }
  prop.Fail("a prop is a barrel, crate, tower, windmill, popups or halt");
}

void AddTowerTip(Object& place) {
  Object& tip = place.AddChild("tip");
  // Hidden from the start; the trigger below gets the reference to it through `Go`.
  tip.SetActive(false);
  tip.Add<hud::TipOfelectricTower>();
  AddRouteTrigger<hud::OpenTipOfelectricTower>(place, "tipTrigger").Go = tip;
  AddRouteTrigger<ElectricCameraMove>(place, "cameraTrigger");
}

// A route point may have several of these at once, so the checks are independent and each one adds
// its own trigger under `place`.
void AddHappenings(Site& site, const Yaml& routePoint, Object& place) {
  if (routePoint.Has("talk"))
    AddRouteTrigger<hud::TalkItem>(place, "talk").tasks = routePoint["talk"].List<std::string>();
  if (routePoint.Has("hint")) AddHint(routePoint["hint"], place);
  if (routePoint.Has("gun")) {
    // Checked here, while the node is at hand to blame, and not when the player reaches the
    // trigger in the middle of a battle.
    const Yaml gun = routePoint["gun"];
    if (gun.Int() < 0 || gun.Int() > kLastHandGun) gun.Fail("there is no such gun to hand over");
    AddRouteTrigger<GunSwitchTrigger>(place, "gun").GunI = gun.Int();
  }
  if (routePoint.Has("hostage")) {
    const Vec3 position = site.OnGround(routePoint["hostage"]);
    AddRouteTrigger<HostageCreatCollider>(place, "hostage").hostageCreatPoint =
        site.Mark("HostagePoint", position, site.FacingStop(position));
  }
}

// The clip ends at the eye and the heading of the current stop, so the stop must already have its
// final position and facing.
GameCameraEvent& AddCameraShot(Site& site, const Yaml& shot) {
  shot.AllowKeys({"from", "look", "seconds", "plane"});
  const Vec3 from = site.Point(shot["from"]), look = site.Point(shot["look"]);
  Object& holder = site.Mark("CameraShot", kZero);
  // The camera is built under an inactive holder, so it does not draw over the rig's before the
  // event is set off.
  holder.SetActive(false);

  Object& camera = holder.AddChild("camera");
  // The same pose as the clip's first key.
  camera.SetLocalPose(from, LookRotation(look - from), kOne);
  camera.Add<Camera>().depth = kShotCameraDepth;
  auto graph = std::make_shared<StateGraph>(shot.Where());
  const float seconds = Site::Seconds(shot, "seconds", 4);
  // Site::Seconds lets 0 through, as a wait may be that short. Here it would put all the keys of
  // the clip at the same time.
  if (seconds == 0) shot["seconds"].Fail("a shot lasts longer than 0 s");
  graph->Add(ShotClip(site, from, look, seconds)).Fade(0);

  auto& event = holder.Add<GameCameraEvent>();
  event.curAnimator = camera.Add<StateMachine>();
  event.curAnimator->graph = graph;
  if (shot.Has("plane")) event.firstChapterPlane = AddSceneryPlane(site, shot["plane"]);
  return event;
}

}  // namespace content
