// The pop-up that sells the discounted gun: a winged marquee.
#include "content/store/store.h"
#include "content/store/store_parts.h"

namespace content {
namespace {

using namespace engine;
using rewards::RecommendPanel;

// The pivot lies at nine tenths of the width, so the wing swings about its inner end. Before
// folding, the left wing reaches from its pivot at -225 out to -450. A yaw of 180 turns the same
// picture over, and the right wing reaches from 225 to 450.
Object& AddWing(Object& parent, std::string name, float x, float yaw) {
  Object& wing =
      ui::Picture(parent, std::move(name), "ui/store/wing.svg").Size(250).Pivot({0.9f, 0.37f}).At(x, 20);
  wing.SetLocalEuler({0, yaw, RecommendPanel::kFoldedAngle});
  return wing;
}

void AddPrices(RecommendPanel& popup, Object& frame) {
  Object& old = ui::Card(frame, "oldPrice", {130, 36}, "plate").At(-135, -128);
  // The gold and diamond pictures share one place, here and on the buy button, so one of each pair
  // has to be hidden while the pop-up shows.
  popup.oldgoldImg = ui::Picture(old, "oldgoldImg", ui::Icon("gold")).Size(26).At(-40, 0);
  popup.olddiamondImg = ui::Picture(old, "olddiamondImg", ui::Icon("diamond")).Size(26).At(-40, 0);
  popup.gunOldPriceText = AddOldPrice(old, "gunOldPriceText", 64).At(14, 0);

  Object& buy = ui::Button(frame, "buyBtn", "").Size(250, 68).At(70, -130);
  ui::Caption(buy, "verb", "BUY").FontSize(32).At(-70, 3);
  popup.goldImg = ui::Picture(buy, "goldImg", ui::Icon("gold")).Size(36).At(-10, 3);
  popup.diamondImg = ui::Picture(buy, "diamondImg", ui::Icon("diamond")).Size(36).At(-10, 3);
  popup.gunPriceText = ui::Caption(buy, "gunPriceText").FontSize(34).Left().At(14, 3);
  popup.buyBtn = buy;
}

}  // namespace

// discountTimeStr is a text that the caller made elsewhere. The pop-up only keeps the reference
// and shows its own countdown in discountTime.
RecommendPanel& AddDiscountPopup(Object& parent, Ref<Text> discountTimeStr) {
  Object& page = ui::Page(parent, "recommendPage").Hidden();
  auto& popup = page.Add<RecommendPanel>();
  popup.discountTimeStr = discountTimeStr;
  ui::Shade(page);

  Object& background = ui::Group(ui::Group(page, "holder").At(0, 40), "recommendBg");
  // Starts at zero scale, so showing the page alone reveals just the shade until this group is
  // scaled up. Its place is relative to the holder, which lies 40 above the centre.
  background.SetLocalPose(RecommendPanel::kClosedPlace, kNoRotation, kZero);
  popup.recommendBg = background;
  // The wings are added before the dialog so that it covers their inner ends.
  popup.WingLetf = AddWing(background, "WingLetf", -225, 0);
  popup.WingRight = AddWing(background, "WingRight", 225, 180);

  Object& frame = ui::Frame(background, "dialog", {500, 410});
  ui::Rays(frame, "rays", 300).At(0, 20);
  ui::Title(frame, "title", "SPECIAL OFFER");
  popup.gunImage = ui::Picture(frame, "gunImage").Size(340, 170).At(0, 16);
  popup.gunNameText = ui::Heading(frame, "gunNameText").At(0, 122);
  popup.star = AddStars(ui::Row(frame, "stars", 2).At(0, -74), 30);
  popup.starSp = StarPictures();
  ui::Badge(frame, "badge", "-50%").Scale(1.35f).Turn(12).At(-172, 104);
  ui::Picture(frame, "clock", ui::Icon("clock")).Size(28).At(128, 120);
  popup.discountTime = ui::Caption(frame, "discountTime").FontSize(24).Left().At(146, 120);
  AddPrices(popup, frame);
  popup.backBtn = ui::CloseButton(frame, "backBtn");
  return popup;
}

}  // namespace content
