#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/audio/speaker.h"
#include "engine/core/service.h"
#include "engine/core/store.h"
#include "engine/ui/painter.h"
#include "engine/world.h"
#include "playtest/battle.h"
#include "playtest/finding.h"
#include "playtest/session.h"
#include "support/scratch_folder.h"

namespace content {
namespace {

size_t PatchCount() { return engine::Service<engine::Painter>().Patches().Count(); }
size_t PictureCount() { return engine::Service<engine::Painter>().Patches().PictureCount(); }

// The loading panel before the title readies the menus, their models included, so that no frame from
// the title's first on readies anything: not the title, nor the screens that a new player meets next.
TEST(ScreensAhead, EverythingTheMenusDrawIsReadyBeforeTheTitleShows) {
  playtest::Session session({.scene = kBootScene});
  int framesThatReadied = 0;
  session.BeforeEachStep([&] { framesThatReadied += session.Draw().hasReadied; });
  session.Until("PanelMain");
  EXPECT_GT(framesThatReadied, 0);
  framesThatReadied = 0;
  session.Wait(1);
  session.Tap("doneBtn");  // the first day's gift
  session.Back();          // the sign-in page
  session.Tap("startBtn");
  session.Until("breakBtn");
  session.Tap("breakBtn");  // the story
  session.Until("PanelTutorial");
  EXPECT_EQ(framesThatReadied, 0);
}

// The loading panel before a battle readies its screens and the gun in hand, so that no frame readies
// anything once the panel has lifted.
TEST(ScreensAhead, ABattleShowsWithEverythingReady) {
  playtest::Session session({.scene = kBootScene});
  int framesThatReadied = 0;
  session.BeforeEachStep([&] {
    const bool isCovered = playtest::IsShowing("PanelLoading");
    framesThatReadied += session.Draw().hasReadied && !isCovered;
  });
  session.Until("PanelMain");
  playtest::EnterLevel(session, 49);
  session.Wait(2);
  EXPECT_EQ(framesThatReadied, 0);
}

// A player well into the campaign: the level choice opens on a later page, its levels passed, open and
// locked, and it pages to maps on both sides. The presses' sounds are decoded already too.
TEST(ScreensAhead, TheLevelChoiceOpensAndPagesWithEveryPictureAndSoundReady) {
  const ScratchFolder folder;
  app::GameSettings settings{.scene = kBootScene};
  settings.world.save = folder.Path() / "save.db";
  {
    engine::World world({.save = settings.world.save});
    engine::Store::SetInt("saveUnclockChapterI", 27);
    engine::Store::SetInt("savePassChapterI", 26);
    engine::Store::SetInt("isNeedGuide", 0);
  }
  playtest::Session session(settings);
  session.BeforeEachStep([&] { session.Draw(); });
  session.Until("PanelMain");
  session.Wait(1);
  session.Tap("doneBtn");  // the day's gift
  session.Back();          // the sign-in page
  const size_t decoded = engine::Speaker::DecodedBytes();
  session.Tap("startBtn");
  session.Until("breakBtn");  // the story, whose pictures are left to it
  session.Wait(0.5f);
  const size_t readied = PictureCount();
  for (const char* control :
       {"breakBtn", "previousPageBtn", "previousPageBtn", "nextPageBtn", "nextPageBtn"}) {
    session.Tap(control);
    session.Wait(0.5f);
    EXPECT_EQ(PictureCount(), readied) << control;
  }
  session.Tap("gunsBtn");
  session.Back();
  EXPECT_EQ(engine::Speaker::DecodedBytes(), decoded);  // the presses' sounds, and the start's
}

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
