#include <gtest/gtest.h>

#include "engine/core/service.h"
#include "engine/ui/painter.h"
#include "playtest/battle.h"
#include "playtest/session.h"

namespace content {
namespace {

size_t PatchCount() { return engine::Service<engine::Painter>().Patches().Count(); }

// The loading panel's frames ready the battle's screens, so that opening one rasterises nothing.
TEST(ScreensAhead, ThePauseOpensWithEverythingItDraws) {
  playtest::Session session;
  playtest::EnterLevel(session, 49);
  for (int frame = 0; frame < 10; ++frame) {
    session.Step();
    session.Draw();
  }
  const size_t before = PatchCount();
  session.Tap("PauseBtn");
  session.Draw();
  EXPECT_EQ(PatchCount(), before);
}

}  // namespace
}  // namespace content
