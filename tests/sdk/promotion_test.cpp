/*
 * Follows promotions from the served list to the button and its detail view. Load writes
 * promotions.json, which the publisher was given in SetUp, and has the manager read it; the
 * pictures then come from the loopback server while the world steps, and FinishLoading waits for
 * them. ShowButton puts a button on a screen of its own, and it hides itself if no entry has a
 * usable picture for it. The last two tests check the list parser and the picture decoder alone.
 */
#include "content/kit/kit.h"
#include "sdk/offline/offline_publisher.h"
#include "sdk/parsing.h"
#include "sdk/promotion/promotion_views.h"
#include "sdk/promotion/untrusted_picture.h"
#include "sdk/push.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "support/sdk_test.h"
#include "support/step_until.h"

namespace sdk {
namespace {

using engine::Object;

// Gives the bytes of a real PNG of this size. They pass through a file because WritePng takes a
// path, and are read before the folder goes.
std::string Png(int width, int height) {
  const ScratchFolder folder;
  WritePng(engine::Picture::Filled(width, height, {255, 0, 0, 255}), folder.Path() / "picture.png");
  std::ifstream file(folder.Path() / "picture.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class PromotionTest : public SdkTest {
 protected:
  void SetUp() override {
    engine::Java::Attach(std::make_unique<OfflinePublisher>(folder.Path() / "promotions.json"));
    Boot();
  }

  static PromotionManager& Manager() { return *PromotionManager::instance; }

  void Load(const std::vector<Json>& entries) {
    folder.Write("promotions.json", Json(entries).dump());
    Manager().LoadData();
  }

  void FinishLoading() {
    // With an empty list this holds at once. A failure returns from this method only, not from the
    // test that called it.
    ASSERT_TRUE(
        StepUntil(world, [] { return std::ranges::all_of(Manager().data, &PromotionDataVO::isDone); }));
  }

  static Object& ShowButton(PromotionType type, bool hasDetail = false) {
    Object& screen = Object::Create("screen");
    screen.Add<engine::Canvas>();
    Object& button = content::PromotionButton(screen, "promotionBtn", PromotionPos::胜利, type, hasDetail);
    button.SetActive(true);
    return button;
  }

  const ScratchFolder folder;
  LoopbackServer server;
};

TEST_F(PromotionTest, AButtonShowsTheServedPictureAndReportsOneClickAPress) {
  Load({{{"id", 1024},
         {"icon", server.Serve("/icon", Png(33, 40))},
         {"banner", server.Serve("/tiny", Png(32, 32))}}});
  FinishLoading();
  EXPECT_TRUE(Manager().isLoadDate);
  // A picture 32 pixels a side is refused and asked for three times in all; 33 by 40 is taken at
  // the first try.
  EXPECT_EQ(server.Requests(), (Texts{"/icon", "/tiny", "/tiny", "/tiny"}));
  std::vector<int> clicks;
  Manager().data[0]->gameData.clickEvt = [&](int position) { clicks.push_back(position); };

  EXPECT_FALSE(ShowButton(PromotionType::Banner).IsActive());
  // The entry has no "img", so there is nothing for a detail view to show.
  EXPECT_FALSE(ShowButton(PromotionType::ICON, /*hasDetail=*/true).IsActive());
  Object& button = ShowButton(PromotionType::ICON);
  EXPECT_EQ(button.Get<PromotionBtn>()->picture->sprite.NativeSize(), engine::Vec2(33, 40));
  // Showing the button again must not add a second click handler: one press still gives one
  // report.
  button.SetActive(false);
  button.SetActive(true);
  Tap("promotionBtn");
  // The position ShowButton gives the button, as the number the listener receives.
  EXPECT_EQ(clicks, std::vector{3});
}

TEST_F(PromotionTest, TheDetailViewOpensReportsAndCloses) {
  const std::string picture = server.Serve("/picture", Png(64, 64));
  Load({{{"id", 1}, {"icon", picture}}, {{"id", 2}, {"icon", picture}, {"img", picture}}});
  FinishLoading();
  int clicks = 0;
  Manager().data[1]->gameData.clickEvt = [&](int) { ++clicks; };
  ShowButton(PromotionType::ICON, /*hasDetail=*/true);
  Tap("promotionBtn");
  // With a detail view the button only opens it; the click is reported by openBtn.
  EXPECT_EQ(clicks, 0);
  Tap("openBtn");
  EXPECT_EQ(clicks, 1);
  Tap("closeBtn");
  EXPECT_FALSE(Object::FindInScene("openBtn"));
}

TEST_F(PromotionTest, KeepsTwoInOrderAndSurvivesAShorterListArrivingMidway) {
  Load({{{"id", 1}}, {{"id", 2}}, {{"id", 3}}, {{"id", 4}}, {{"id", 5}}});
  ASSERT_EQ(Manager().data.size(), 2u);
  EXPECT_LT(Manager().data[0]->gameData.id, Manager().data[1]->gameData.id);
  ASSERT_TRUE(StepUntil(world, [] { return Manager().isLoadDate; }));
  Load({{{"id", 9}}});
  // An empty list does not replace the one held, so id 9 stays.
  Load({});
  FinishLoading();
  // Leaves time for leftovers of the first, longer list to arrive.
  Step(30);
  ASSERT_EQ(Manager().data.size(), 1u);
  EXPECT_EQ(Manager().data[0]->gameData.id, 9);
}

TEST(PromotionList, IsReadWholeOrNotAtAll) {
  // The 7 is no object and is skipped, the id may be a text, and a missing icon becomes empty.
  // Below, an object without a whole-number id refuses the entire list.
  const GameShowList list =
      Push::Parse(R"([7, {"id":"12","title":"T","download_link":"d","url_scheme":"p","screen":1}])");
  ASSERT_TRUE(list && list->size() == 1);
  const GameShowData& game = list->front();
  EXPECT_EQ(std::tie(game.id, game.title, game.downloadUrl, game.packageName, game.icon, game.isHorizontal),
            std::make_tuple(12, "T", "d", "p", "", true));
  for (const char* text : {"", "{}", R"([{"id":1},{}])", R"([{"id":1.5}])"})
    EXPECT_FALSE(Push::Parse(text)) << text;
}

TEST(UntrustedPicture, OnlySoundPicturesOfModestSizeAreDecoded) {
  using namespace std::string_literals;
  // 2048 is the longest side accepted; 2049 is refused below.
  EXPECT_TRUE(DecodeUntrustedPicture(Png(2048, 1)));
  // The s suffix keeps the zero bytes, at which a plain C string would end.
  const std::string refused[] = {
      Png(1, 2049), Png(64, 64).substr(0, 40), R"(<svg width="64" height="64"/>)",
      "",           "\xFF\xD8\xFF\xE0\0\0"s,   "\xFF\xD8\xFF\xC0\0\x11\x08\xFF\0\xFF\0"s};
  for (const std::string& bytes : refused) EXPECT_FALSE(DecodeUntrustedPicture(bytes));
}

}  // namespace
}  // namespace sdk
