// The shop, the not-enough page and the level choice's video gift page.
#include <fmt/format.h>

#include "content/rewards/reward_parts.h"
#include "content/rewards/rewards.h"
#include "framework/panels/event_trigger_listener.h"
#include "rewards/shop/gold_and_diamond_shop_panel.h"
#include "rewards/shop/gold_lack_page_panel.h"
#include "rewards/shop/video_gifts.h"

namespace content {

using namespace engine;
using namespace rewards;
using data::ItemIdEnum;
using ui::Paint;
using Shop = GoldAndDiamondShopPanel;

namespace {

// The grey cover of a video offer uses this size too, so it keeps hiding the whole card if the
// size changes.
const Vec2 kOfferSize{240, 310};
constexpr float kOfferButtonY = -108;

// A card that still lacks its button.
ui::Widget AddOffer(Object& page, std::string name, std::string title, Sprite picture, std::string gain) {
  const ui::Widget card = ui::Card(page, std::move(name), kOfferSize);
  AddGlow(card, "glow", 220).Alpha(0.55f).At(0, 34);
  ui::Caption(card, "title", std::move(title)).FontSize(28).Size(200, 32).At(0, 124);
  ui::Picture(card, "picture", std::move(picture)).Size(146, 126).At(0, 38);
  ui::Heading(card, "gain", std::move(gain)).FontSize(34).Size(210, 40).At(0, -50);
  return card;
}

// Returns the entry's grey cover.
ui::Widget AddVideoOffer(Object& page, WatchVideoGetGift& gifts, int entry) {
  // Decides the amount, the art and the button's name together. An entry other than kGoldEntry is
  // treated as the diamond one.
  const bool isGold = entry == WatchVideoGetGift::kGoldEntry;
  // Read once, while the page is built; the caption does not follow later changes of the amount.
  const int amount = data::PlayerState().ReturnGetShopNum(isGold ? ItemIdEnum::ShopVideoJinBi
                                                                 : ItemIdEnum::ShopVideoZuanShi);
  Object& card = AddOffer(page, "videoOffer", "Five videos a day",
                          RewardArt(isGold ? "gold_1" : "diamonds_1"), fmt::format("+{}", amount));
  // The click outlives this function, so it captures a Ref to the component and a copy of the
  // entry instead of the reference parameter.
  framework::BindClick(
      ui::Button(card, isGold ? "goldVideoBtn" : "diamondVideoBtn", "video", "Watch", Paint::kPurple)
          .At(0, kOfferButtonY),
      [gifts = Ref(gifts), entry] { gifts->WatchVideo(entry); });
  // Added last so that it lies over the picture and the button. It starts hidden, and the caller
  // stores it in the component that shows it.
  const ui::Widget cover = ui::Card(card, "shadow", kOfferSize).Tint(ui::kInk).Alpha(0.7f).Hidden();
  ui::Ribbon(cover, "notice", "Back tomorrow", Paint::kGrey).Size(270, 60).Turn(8).At(0, 30);
  return cover;
}

ui::Widget AddPriceButton(Object& card, std::string name, int diamonds) {
  return ui::Button(card, std::move(name), "diamond", std::to_string(diamonds), Paint::kGold)
      .At(0, kOfferButtonY);
}

// The shop component must already hold its prices, because the captions are made from payExpDiamnd
// and payDoubleExpDiamnd here. The double bag's whole card is kept as well as its button, so it
// can be switched as one piece.
void AddBags(Shop& shop, Object& page) {
  Object& bag = AddOffer(page, "expBag", "Experience bag", RewardArt("experience_bag"),
                         fmt::format("+{} XP", Shop::kExpInBag));
  shop.expBagBtn = AddPriceButton(bag, "expBagBtn", shop.payExpDiamnd);
  shop.expBagDoubleObj =
      AddOffer(page, "expBagDoubleObj", "For every win", RewardArt("double_bag"), "Double XP");
  shop.expBagDoubleBtn = AddPriceButton(*shop.expBagDoubleObj, "expBagDoubleBtn", shop.payDoubleExpDiamnd);
}

void AddFreeGift(Shop& shop, Object& page) {
  Object& card =
      AddOffer(page, "freeGift", "Daily gift", RewardArt("gold_2"), fmt::format("+{}", ShopItem::kFreeGold));
  // One button serves three fields: freeText for its caption, freeGiftFace for its face, and
  // btnBuy of the ShopItem on the card. The ready and spent pictures are the green and grey faces
  // for it.
  const ui::Widget button = ui::Button(card, "btnBuy", "gift", "Free", Paint::kGreen).At(0, kOfferButtonY);
  shop.freeText = button;
  shop.freeGiftFace = button;
  shop.freeReadyImg = ui::Art("button", Paint::kGreen);
  shop.freeSpentImg = ui::Art("button", Paint::kGrey);
  auto& item = card.Add<ShopItem>();
  item.itemId = ItemIdEnum::FreeDismond3;
  item.btnBuy = button;
}

// A pennant on each side of a page's only offer.
void AddPennants(Object& page, const char* icon) {
  // The page must hold its one offer before this runs. A new pennant is appended and then moved:
  // the first goes to index 0, in front of the offer, and the second stays at index 2, behind it.
  // Called on an empty page, both would end up on the same side.
  for (const int place : {0, 2}) {
    const ui::Widget pennant = ui::Card(page, "pennant", {120, 250}, "banner");
    ui::Picture(pennant, "icon", ui::Icon(icon)).Size(72).At(0, 16);
    pennant->SetSiblingIndex(place);
  }
}

// The gold and the diamond message fill the same spot on the card. Each is a group of its own, so
// the page can switch picture, heading and hint at once.
ui::Widget AddLackMessage(Object& card, std::string name, const char* art, std::string heading,
                          std::string hint) {
  const ui::Widget message = ui::Group(card, std::move(name));
  ui::Picture(message, "picture", RewardArt(art)).Size(140, 120).At(0, 62);
  ui::Picture(message, "alert", ui::Icon("alert")).Size(52).At(62, 26);
  ui::Heading(message, "heading", std::move(heading)).FontSize(36).At(0, -22);
  ui::Label(message, "hint", std::move(hint)).FontSize(17).At(0, -58);
  return message;
}

}  // namespace

// Puts two components on the root: the shop, which gets the tabs, pages and bags, and the video
// gifts, which get the covers of their offers. Both must exist before the pages are built, as the
// helpers read from one and bind clicks to the other.
void BuildShop(Object& root) {
  auto& shop = root.Add<Shop>();
  auto& gifts = root.Add<WatchVideoGetGift>();
  shop.backBtn = AddScreenFrame(root, ui::Scenery::kTent, "Shop");
  // The order matters: the picture of a selected tab comes first, that of an unselected one
  // second. The gold tab is the one built as selected.
  shop.trueBtnImg = {ui::Art("tab_on"), ui::Art("tab_off")};
  shop.goldBtn = ui::Tab(root, "goldBtn", "Gold", true).Size(170, 56).At(-178, 158);
  shop.diamondBtn = ui::Tab(root, "diamondBtn", "Diamonds", false).Size(170, 56).At(0, 158);
  shop.freegiftBtn = ui::Tab(root, "freegiftBtn", "Free", false).Size(170, 56).At(178, 158);
  // A child of the free tab, so it moves with the tab; freegiftBtn has to be set first.
  shop.freeBtnRedPoint =
      ui::Picture(*shop.freegiftBtn, "freeBtnRedPoint", ui::Icon("alert")).Size(30).At(68, 18);

  Object& stall = ui::Frame(root, "stall", {850, 396}).At(0, -62);
  shop.goldPage = ui::Row(stall, "goldPage", 70);
  // shadow2 belongs to the gold entry and shadow1 to the diamond entry. Swapping them would put
  // the "Back tomorrow" cover on the wrong offer.
  gifts.shadow2 = AddVideoOffer(*shop.goldPage, gifts, WatchVideoGetGift::kGoldEntry);
  AddPennants(*shop.goldPage, "gold_pile");

  // Three cards of 240 take 720 of the stall's 850 units, hence 16 here where the other two rows
  // have 70.
  shop.diamondPage = ui::Row(stall, "diamondPage", 16);
  gifts.shadow1 = AddVideoOffer(*shop.diamondPage, gifts, WatchVideoGetGift::kDiamondEntry);
  AddBags(shop, *shop.diamondPage);

  shop.freePage = ui::Row(stall, "freePage", 70);
  AddFreeGift(shop, *shop.freePage);
  AddPennants(*shop.freePage, "gift");
}

void BuildNotEnoughPage(Object& root) {
  auto& page = root.Add<GoldLackPagePanel>();
  Object& card = ui::Dialog(root, {480, 380});
  ui::Title(card, "title", "Empty pockets");
  page.goldImg = AddLackMessage(card, "goldImg", "gold_0", "Not enough gold",
                                "Win levels, or take the shop's free gift.");
  page.diamondImg = AddLackMessage(card, "diamondImg", "diamonds_0", "Not enough diamonds",
                                   "Clear new levels to fill the gold chest.");
  page.backBtn = ui::Button(card, "backBtn", "OK", Paint::kTeal).At(0, -118);
}

// Unlike the builders above, this one is no template: it adds the page straight to the given
// parent and returns its root, still hidden, for the caller to show.
Object& AddVideoGiftPage(Object& parent) {
  Object& root = ui::Page(parent, "videoPage").Hidden();
  // Held as a Ref so that both click handlers can keep a copy after this function has returned.
  const Ref page = root.Add<VideoAwardPage>();
  Object& card = ui::Dialog(root, {460, 390});
  ui::Rays(card, "rays", 300).At(0, 40);
  ui::Title(card, "title", "Free diamonds");
  ui::Picture(card, "picture", RewardArt("diamonds_1")).At(0, 48);
  // The promised number comes from the constant in VideoAwardPage, so the text follows when the
  // constant changes.
  ui::Heading(card, "gain", fmt::format("+{} for every video", VideoAwardPage::kDiamonds)).At(0, -54);
  framework::BindClick(ui::Button(card, "watchBtn", "video", "Watch", Paint::kPurple).At(0, -122),
                       [page] { page->SetWatchVideoGetAward(); });
  framework::BindClick(ui::CloseButton(card, "closeBtn"), [page] { page->SetBack(); });
  return root;
}

}  // namespace content
