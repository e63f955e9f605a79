// The timelines of attacks, the effects that they place, and what flies from a kill: remains, coins and
// helmets. None of them needs a battle.
#include <algorithm>
#include <set>

#include "enemies/attacks/normal_skill.h"
#include "enemies/attacks/show_skill_effect.h"
#include "enemies/effects/bomm_enemy.h"
#include "enemies/effects/gold_drop.h"
#include "enemies/effects/monster_helmet.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace enemies {
namespace {

using namespace engine;

// A role whose clip is set by hand.
class Puppet : public RoleBase {
 public:
  // When false, the role claims that its clip does not yet match its state, which must hold a
  // sequence back.
  bool isShowingItsState = true;
  bool isNameWithCurStateStype() override { return isShowingItsState; }
};

// Carries nothing; it only makes the copies of a template countable.
struct Mark : Component {};

// Hangs attacks under one role and sets its clip time by hand, so a test decides what time each
// step of the world sees.
class AttackSteps : public WorldTest {
 protected:
  // Start and end are in the clip's normalized time, where 1 is one full play, not in seconds.
  struct Timing {
    float start, end;
    bool isAutoHide = true;
  };

  // Builds the sequence while its holder is inactive, since a showing starts with activation and
  // must find the list of steps complete. The scene owns the holder, so the returned reference is
  // good while the role lives.
  NormalSkill& Sequence(const std::vector<Timing>& timings) {
    Object& holder = role.object().AddChild("attack");
    holder.SetActive(false);
    auto& sequence = holder.Add<NormalSkill>();
    for (const auto& [start, end, isAutoHide] : timings) {
      Object& part = holder.AddChild("step");
      part.SetActive(false);
      sequence.SkillSteps.push_back({start, end, isAutoHide, part});
    }
    return sequence;
  }

  // One step of the world with the role's clip that far.
  void PlayAt(float t) {
    role.animaInfo.normalizedTime = t;
    Step();
  }

  static std::vector<bool> Shown(const NormalSkill& sequence) {
    std::vector<bool> shown;
    for (const auto& step : sequence.SkillSteps) shown.push_back(step.skillStepTF->IsActive());
    return shown;
  }

  static size_t Marks() { return Object::FindAllInScene<Mark>().size(); }

  // Cuts off a fraction of a step: 0.25 s at 60 steps a second gives 15.
  static int Steps(float seconds) { return static_cast<int>(seconds * Time::kStepsPerSecond); }

  Puppet& role = Object::Create("role").Add<Puppet>();
  const Template marked{"marked", [](Object& root) { root.Add<Mark>(); }};
};

TEST_F(AttackSteps, ASequenceShowsOneStepAtATimeAndHidesAfterItsLast) {
  // Two steps share the start 0.1, to show that only one starts per step of the world, and the
  // third is not hidden at its end. At 0.4 the first is past its end of 0.3 but stays, because
  // only the latest started step is watched. At 0.75 the second is past 0.7 and goes in the same
  // step in which the third appears.
  NormalSkill& sequence = Sequence({{0.1f, 0.3f}, {0.1f, 0.7f}, {0.5f, 0.8f, false}});
  sequence.object().SetActive(true);
  const std::vector<std::pair<float, std::vector<bool>>> timeline{
      {0.05f, {false, false, false}}, {0.2f, {true, false, false}},  // one start a step
      {0.2f, {true, true, false}},    {0.4f, {true, true, false}},   // the first is no longer current
      {0.75f, {true, false, true}},                                  // the current one ends, the last stays
  };
  for (const auto& [t, shown] : timeline) {
    PlayAt(t);
    EXPECT_EQ(Shown(sequence), shown) << "at " << t;
  }
  sequence.object().SetActive(false);
  // Hiding the holder must also switch off the parts, even the one without isAutoHide; otherwise
  // they would be visible at once in the next showing.
  EXPECT_EQ(Shown(sequence), std::vector<bool>(3, false));

  NormalSkill& strike = Sequence({{0.1f, 0.3f}, {0.5f, 0.7f}});
  strike.object().SetActive(true);
  // Unlike above, 0.35 falls between the first's end and the second's start, so the first is
  // hidden while it is still current.
  for (const float t : {0.2f, 0.35f, 0.6f}) PlayAt(t);
  EXPECT_EQ(Shown(strike), std::vector({false, true}));
  PlayAt(0.75f);
  EXPECT_FALSE(strike.object().IsActive()) << "its last step is over and nothing is shown";

  strike.object().SetActive(true);
  PlayAt(0.2f);
  EXPECT_EQ(Shown(strike), std::vector({true, false})) << "every showing starts again";
}

TEST_F(AttackSteps, ASequenceWaitsForItsClipAndWithoutStepsLastsOnePlay) {
  NormalSkill& sequence = Sequence({{0.1f, 0.3f}});
  sequence.object().SetActive(true);
  role.isShowingItsState = false;
  // 0.2 lies inside the step's window, so only the clip that does not match can keep it hidden.
  PlayAt(0.2f);
  EXPECT_EQ(Shown(sequence), std::vector({false})) << "the role shows another clip";
  role.isShowingItsState = true;
  PlayAt(0.2f);
  EXPECT_EQ(Shown(sequence), std::vector({true}));

  NormalSkill& bare = Sequence({});
  bare.object().SetActive(true);
  // With no last step to end it, an empty sequence goes by the clip alone: shown at 0.99, hidden
  // at 1.
  PlayAt(0.99f);
  EXPECT_TRUE(bare.object().IsActive());
  PlayAt(1);
  EXPECT_FALSE(bare.object().IsActive());
}

TEST_F(AttackSteps, AnEffectPlacesEachEntryOncePerShowingAfterItsDelay) {
  // Moved and turned, so that an offset taken in the world's frame would land somewhere else.
  role.object().SetPosition({3, 0, 1});
  role.object().SetRotation(Euler({0, 90, 0}));
  Object& holder = role.object().AddChild("effect");
  holder.SetActive(false);
  holder.SetLocalScale(2);
  auto& effect = holder.Add<ShowSkillEffect>();
  const Vec3 offset{0, 1, 2};
  // The first entry has no delay and must appear within SetActive, before any step. With a scale
  // of 2 its offset {0, 1, 2} becomes {0, 2, 4} in the role's frame.
  effect.spawns = {{.EffectNeedShows = {{.Obj = marked}}, .addPointLocalV3 = offset},
                   {.EffectNeedShows = {{.Obj = marked}}, .delayTime = 0.5f}};

  holder.SetActive(true);
  ASSERT_EQ(Marks(), 1u);
  EXPECT_TRUE(Near(Object::FindInScene<Mark>()->object().Position(), role.object().ToWorld(offset * 2.f)))
      << "the offset is in the role's frame and grows with the effect";
  Step(Steps(0.45f));
  EXPECT_EQ(Marks(), 1u);
  Step(Steps(0.1f));
  EXPECT_EQ(Marks(), 2u);

  // The second showing places its first entry at once, the third mark, and is hidden after 0.25 s
  // of the 0.5 s delay. The half second that follows must not bring the delayed one.
  holder.SetActive(false);
  holder.SetActive(true);
  Step(Steps(0.25f));
  holder.SetActive(false);
  Step(Steps(0.5f));
  EXPECT_EQ(Marks(), 3u) << "a hidden effect places nothing";
  holder.SetActive(true);
  // The third showing placed the fourth mark at once. Had the delay kept its earlier 0.25 s, 0.45
  // s more would pass 0.5 and make a fifth.
  Step(Steps(0.45f));
  EXPECT_EQ(Marks(), 4u) << "its delay starts afresh";
}

TEST_F(AttackSteps, RemainsFlyFromTheSamePoseEachTime) {
  Object& root = Object::Create("remains");
  root.SetActive(false);
  auto& remains = root.Add<BommEnemy>();
  remains.boomPosition = root.AddChild("boomPosition");
  remains.lizibaozha = root.AddChild("lizibaozha");
  remains.lizibaozha->SetActive(false);
  std::vector<Object*> pieces;
  for (BommEnemy::Piece* piece :
       {&remains.head, &remains.leftArm, &remains.leftLeg, &remains.rightArm, &remains.rightLeg}) {
    piece->object = root.AddChild("piece");
    // Each piece gets an x of its own, so a piece put back in another's place is noticed.
    piece->object->SetLocalPosition({static_cast<float>(pieces.size()), 1, 0});
    piece->addForce = {0, 300, 0};
    pieces.push_back(piece->object.Get());
  }
  pieces[0]->Add<RigidBody>();  // one of its own

  // Shows the remains for 0.3 s and hides them again. Heights are read before the hiding, because
  // that puts the pieces back at y = 1.
  const auto flies = [&] {
    root.SetActive(true);
    Step(Steps(0.3f));
    const bool hasFlown =
        std::ranges::all_of(pieces, [](Object* piece) { return piece->LocalPosition().y > 1.2f; });
    root.SetActive(false);
    return hasFlown && remains.lizibaozha->IsActive();
  };
  const auto isBack = [&] {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (!Near(pieces[i]->LocalPosition(), {static_cast<float>(i), 1, 0})) return false;
    }
    return true;
  };
  ASSERT_TRUE(flies());
  EXPECT_TRUE(isBack());
  // The bodies go with the next step, not at the moment of hiding, and the head's own goes too.
  // The two showings in a row below therefore meet bodies that are still attached.
  Step();
  for (Object* piece : pieces) EXPECT_EQ(piece->Get<RigidBody>(), nullptr);
  EXPECT_TRUE(flies()) << "again";
  EXPECT_TRUE(flies()) << "shown again before its bodies are gone";
  EXPECT_TRUE(isBack());
}

TEST_F(AttackSteps, CoinsLeaveOneByOneAroundTheirCentre) {
  Object& holder = Object::Create("burst");
  auto& burst = holder.Add<GoldDrop>();
  burst.goldObj = Template("coin", [](Object& root) { root.Add<MonsterGold>(); });
  // A burst of nothing must still end: it hides itself at the next step without a coin.
  burst.SetInit(0, kZero);
  Step();
  EXPECT_FALSE(holder.IsActive());
  EXPECT_TRUE(Object::FindAllInScene<MonsterGold>().empty());

  const Vec3 centre{4, 0.5f, -2};
  holder.SetActive(true);
  burst.SetInit(5, centre);
  Step();
  EXPECT_EQ(Object::FindAllInScene<MonsterGold>().size(), 1u) << "the first leaves at once";
  Step(Steps(0.4f));
  EXPECT_EQ(Object::FindAllInScene<MonsterGold>().size(), 4u);
  // Time enough for the fifth coin to leave and for the burst to hide itself; the coins it sent
  // out remain in the scene.
  Step(Steps(1.2f));
  EXPECT_FALSE(holder.IsActive());
  const auto coins = Object::FindAllInScene<MonsterGold>();
  ASSERT_EQ(coins.size(), 5u);
  for (const auto& coin : coins) {
    const Vec3 offset = coin->object().Position() - centre;
    // The limit holds for x and z separately, so coins fill a square, and a corner may be farther
    // from the centre than maxDropDistance.
    EXPECT_TRUE(std::abs(offset.x) <= burst.maxDropDistance && std::abs(offset.z) <= burst.maxDropDistance);
    EXPECT_NEAR(offset.y, 0, 1e-3f);
  }
}

TEST_F(AttackSteps, AHelmetFliesOffToAWholeMetreNearItsEnemy) {
  const Vec3 enemy{2, 0, 6};
  std::set<std::pair<int, int>> landings;
  // The landing place varies, so one shot proves little; twelve must stay in range and together
  // reach at least two places.
  for (int shot = 0; shot < 12; ++shot) {
    Object& head = Object::Create("head");
    head.SetPosition(enemy + Vec3{0, 1.7f, 0});
    Object& helmet = head.AddChild("helmet");
    helmet.Add<MonsterHelmet>().SetInit(enemy);
    // The helmet has to leave the head at once, or it would follow or vanish with it.
    EXPECT_EQ(helmet.Parent(), nullptr);
    // Stops two steps short of MoveTm, when the helmet must still be flying; the five steps after
    // that end three beyond it.
    Step(Steps(helmet.Get<MonsterHelmet>()->MoveTm) - 2);
    ASSERT_TRUE(helmet.IsActive());
    Step(5);
    EXPECT_FALSE(helmet.IsActive());
    const Vec3 offset = helmet.Position() - enemy;
    EXPECT_NEAR(offset.y, 0, 0.05f);
    const std::pair landing{static_cast<int>(std::round(offset.x)), static_cast<int>(std::round(offset.z))};
    EXPECT_TRUE(Near(offset, {landing.first, 0, landing.second}, 0.05f));
    // The offsets are whole metres from -2 to 1 on each axis, so the range is not even around the
    // enemy.
    EXPECT_TRUE(landing.first >= -2 && landing.first <= 1 && landing.second >= -2 && landing.second <= 1);
    landings.insert(landing);
  }
  EXPECT_GT(landings.size(), 1u);
}

}  // namespace
}  // namespace enemies
