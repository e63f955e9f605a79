/*
 * Connects the game's scenes to the publisher's SDK classes. RegisterPublisher ties builder
 * functions to the template names carried by the SDK's views, and to the test scene, so these
 * objects appear only once their builder is run. AddPublisher instead puts the managers and the
 * promotion detail view into the given scene at once, and PromotionButton makes one button for a
 * screen. The builders create the widgets, store them in the fields of an SDK component and pass
 * clicks on to its methods. Views that can overlap are ranked by the sorting orders at the top.
 */
#include "content/sdk/publisher.h"

#include "content/kit/kit.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "sdk/offline/offline_views.h"
#include "sdk/promotion/promotion_views.h"
#include "sdk/sdk_manager.h"
#include "sdk/testing.h"

namespace content {
namespace {

using engine::Canvas;
using engine::Object;
using engine::Ref;
using engine::Template;
using engine::Vec2;

// Sorting orders, over every screen of the game.
constexpr int kDetailOrder = 10'000;
constexpr int kNoticeOrder = 10'001;
constexpr int kVideoOrder = 10'002;
// The highest of the four, so the prompt to leave can be reached even over a running video card.
constexpr int kExitOrder = 10'003;

void BuildVideoCard(Object& root) {
  root.Add<Canvas>().sortingOrder = kVideoOrder;
  auto& card = root.Add<sdk::VideoCard>();
  ui::Backdrop(root, ui::Scenery::kStage);
  Object& frame = ui::Frame(root, "card", {520, 360}).At(0, -10);
  ui::Title(frame, "titleText", "INTERMISSION");
  ui::Label(frame, "noteText", "This card stands in for an advertisement.").FontSize(21).At(0, 98);
  card.secondsText = ui::Heading(frame, "secondsText").FontSize(104).At(0, 20);
  card.progressImg = ui::Bar(frame, "progressImg", ui::Paint::kGold).Size(380, 24).At(0, -52);
  // The handler outlives this function, so it holds a Ref made from the component.
  ui::Button(frame, "skipBtn", "SKIP", ui::Paint::kRed).At(0, -110).OnClick([card = Ref(card)] {
    card->Skip();
  });
}

void BuildExitPrompt(Object& root) {
  root.Add<Canvas>().sortingOrder = kExitOrder;
  root.Add<sdk::ExitPrompt>();
  Object& frame = ui::Dialog(root, {500, 320});
  ui::Title(frame, "titleText", "LEAVING?");
  ui::Label(frame, "noteText", "The fair will wait. Everything you have won is saved.")
      .FontSize(22)
      .Size(420, 80)
      .At(0, 34);
  // STAY only destroys the prompt, and whatever lies beneath it is left as it was.
  ui::Button(frame, "stayBtn", "STAY", ui::Paint::kGreen).At(-115, -86).OnClick([root = Ref(root)] {
    root->Destroy();
  });
  ui::Button(frame, "quitBtn", "QUIT", ui::Paint::kRed).At(115, -86).OnClick(engine::Device::Quit);
}

void BuildNotice(Object& root) {
  root.Add<Canvas>().sortingOrder = kNoticeOrder;
  Object& card = ui::Card(root, "card", {480, 68}).At(ui::kBottom, 0, 120);
  root.Add<sdk::OfflineNotice>().label = ui::Label(card, "label").FontSize(21).Size(440, 40);
}

void BuildPromotionDetail(Object& root) {
  root.Add<Canvas>().sortingOrder = kDetailOrder;
  const Ref detail(root.Add<sdk::PromotionDetailUI>());
  // Only this child page is hidden. The component sits on the root, so it is not hidden along with
  // its view.
  detail->view = ui::Page(root, "view").Hidden();
  Object& frame = ui::Dialog(*detail->view, {600, 440});
  ui::Title(frame, "titleText", "MORE GAMES");
  detail->img = ui::Picture(frame, "img").Size(500, 260).At(0, 36);
  ui::Button(frame, "openBtn", "OPEN").At(0, -148).OnClick([detail] { detail->OnClickOpen(); });
  ui::CloseButton(frame, "closeBtn").OnClick([detail] { detail->OnClickClose(); });
}

void BuildTestButton(Object& root) {
  ui::Widget(root).Size(460, sdk::Testing::kRowHeight).Pressable();
  ui::Label(root, "caption").FontSize(30);
  // The face is made after the caption, so it is moved to the front of the child list. Left in
  // last place it would be drawn over the text.
  ui::Card(root, "face", {450, 88}, "card_teal")->SetSiblingIndex(0);
}

void BuildTestScene(Object& scene) {
  Object& root = scene.AddChild("Testing");
  root.Add<Canvas>();
  ui::Backdrop(root);
  Object& frame = ui::Frame(root, "board", {560, 480}).At(0, -14);
  Object& window = ui::Group(frame, "window", {460, 410}).At(0, -6);
  ui::Title(frame, "titleText", "SDK TEST");
  auto& testing = root.Add<sdk::Testing>();
  testing.rlButtons = ui::ScrollList(window, "rlButtons", 1, {0, 0});
  testing.btnTemplate = Template("btnTemplate", BuildTestButton);
}

}  // namespace

// Must run before anything builds one of these templates or opens the test scene by name.
void RegisterPublisher() {
  Template::Register(sdk::VideoCard::kTemplate, BuildVideoCard);
  Template::Register(sdk::OfflineNotice::kTemplate, BuildNotice);
  Template::Register(sdk::ExitPrompt::kTemplate, BuildExitPrompt);
  engine::Scene::Register(kSdkTestScene, BuildTestScene);
}

// The detail view is a child of the SDKManager object and so shares its lifetime. An empty
// gameLevel, the default, is passed on as it is.
void AddPublisher(Object& scene, sdk::GameLevelQuery gameLevel) {
  Object& publisher = scene.AddChild("SDKManager");
  publisher.Add<sdk::SDKManager>().gameLevel = std::move(gameLevel);
  publisher.Add<sdk::PromotionManager>();
  BuildPromotionDetail(publisher.AddChild("PromotionDetailUI"));
}

ui::Widget PromotionButton(Object& parent, std::string name, sdk::PromotionPos pos, sdk::PromotionType type,
                           bool hasDetail) {
  // Any type but Banner gets the square size.
  const Vec2 size{type == sdk::PromotionType::Banner ? 240 : 80, 80};
  const ui::Widget card = ui::Card(parent, std::move(name), size, "card_gold").Pressable().Hidden();
  auto& button = card->Add<sdk::PromotionBtn>();
  button.pos = pos;
  button.btnType = type;
  button.hasDetail = hasDetail;
  // The picture keeps 8 clear on each side, so an icon shows it at 64 x 64 and a banner at 224 x
  // 64. kCover fills that area and crops what does not fit.
  button.picture = ui::Picture(card, "picture").Stretch(8).Fit(engine::Image::Fit::kCover);
  return card;
}

}  // namespace content
