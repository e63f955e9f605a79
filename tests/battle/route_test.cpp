#include "battle/route/coordinate_line.h"
#include "battle/route/spring.h"
#include "support/world_test.h"

namespace battle {
namespace {

using namespace engine;

// A straight path of four points, each with a route point under it, and a role that rides it.
class Route : public WorldTest {
 protected:
  static constexpr int kPoints = 4;

  Route()
      : path(Object::Create("path").Add<PathBase>()), role(Object::Create("role").Add<enemies::RoleBase>()) {
    for (int i = 0; i < kPoints; ++i) {
      Object& point = path.object().AddChild("point");
      point.SetPosition({0, 0, 10.f * i});
      path.pathPointTFs.push_back(point);
    }
    for (const auto& point : path.pathPointTFs) springs.push_back(point->AddChild("spring").Add<Spring>());
  }

  PathBase& path;
  enemies::RoleBase& role;
  std::vector<Ref<Spring>> springs;
};

TEST_F(Route, ARoleTakesOnlyItsNextPoint) {
  const struct {
    int stay, point;
    bool isLoop = false, isDead = false;
    int rolePath = 0;
    bool isTaken;
  } cases[] = {
      {.stay = -1, .point = 0, .isTaken = true},  // a new role begins at the first
      {.stay = 0, .point = 1, .isTaken = true},
      {.stay = 0, .point = 2, .isTaken = false},  // skipping one
      {.stay = 2, .point = 1, .isTaken = false},  // going back
      {.stay = 1, .point = 1, .isTaken = false},  // where it stands
      {.stay = 0, .point = 1, .isDead = true, .isTaken = false},
      {.stay = -1, .point = 0, .rolePath = 1, .isTaken = false},  // another path's role
      {.stay = 3, .point = 0, .isTaken = false},                  // the end of a route that does not loop
      {.stay = 3, .point = 1, .isLoop = true, .isTaken = true},   // a loop goes on wherever it closes
      {.stay = 3, .point = 3, .isLoop = true, .isTaken = false},
  };
  for (const auto& c : cases) {
    path.isCloseSpringPath = c.isLoop;
    role.curStayPathPoint = c.stay;
    role.isDead = c.isDead;
    role.curPathPoint = c.rolePath;
    Spring& spring = *springs.at(c.point);
    spring.roleBase = role;
    EXPECT_EQ(spring.isCanSetActive(), c.isTaken) << "from " << c.stay << " to " << c.point;
  }
}

TEST_F(Route, ArrivingAtTheLastPointEndsTheRouteAndItsTween) {
  role.curStayPathPoint = kPoints - 2;
  springs.back()->roleBase = role;
  springs.back()->SetPathPointActive();
  EXPECT_EQ(role.curStayPathPoint, kPoints - 1);
  EXPECT_TRUE(role.isArriveGoal && role.isStopDoEvent);
  EXPECT_FALSE(path.SetPathMove(role.object(), 5, role.curStayPathPoint).IsAlive());

  path.isCloseSpringPath = true;
  path.closePoint = path.pathPointTFs[1];
  EXPECT_TRUE(path.SetPathMove(role.object(), 5, role.curStayPathPoint).IsAlive());

  // Before its first point a role has no stretch to be carried along.
  EXPECT_FALSE(path.SetPathMove(role.object(), 5, -1).IsAlive());
}

TEST_F(Route, TheRingCountsForwardsRoundTheLoop) {
  auto& ring = Object::Create("ring").Add<CoordinateLinePath>();
  for (int i = 0; i < 5; ++i) ring.pathPointTFs.push_back(ring.object().AddChild("point"));
  CoordinateLine& line = ring.pathPointTFs[0]->AddChild("trigger").Add<CoordinateLine>();
  const struct {
    int ahead, behind, distance;
  } cases[] = {{3, 1, 2}, {2, 3, 4}, {0, 4, 1}, {-1, -1, 0}, {2, 2, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(line.GetDistance(c.ahead, c.behind), c.distance) << c.ahead << " and " << c.behind;
  }
}

}  // namespace
}  // namespace battle
