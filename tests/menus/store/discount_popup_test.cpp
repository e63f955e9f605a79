/*
 * Buys guns through the discount popup, shown alone without its screen, first with enough gold and
 * then with too few diamonds.
 */
#include "content/kit/kit.h"
#include "content/store/store.h"
#include "menus/store/store_fixture.h"

namespace {

using DiscountPopup = StoreFixture;

TEST_F(DiscountPopup, SellsOnceAndOnlyWhileFullyOpen) {
  engine::Ref<rewards::RecommendPanel> popup;
  Show([&](engine::Object& root) { popup = content::AddDiscountPopup(root, ui::Label(root, "timer")); });
  popup->gunID = 2;
  popup->gunPrice = 400;
  popup->isGold = true;
  state.goldNum = 1000;
  popup->object().SetActive(true);
  // Called directly while the popup is still opening, so nothing may be charged.
  popup->SetBuyGun();
  EXPECT_EQ(state.goldNum, 1000);

  session.Wait(0.5f);
  session.Tap("buyBtn");
  // A second purchase while the popup closes: 1000 - 400 leaves 600, not 200.
  popup->SetBuyGun();
  session.Wait(0.5f);
  EXPECT_EQ(state.goldNum, 600);
  EXPECT_TRUE(Gun(2).isHave);
  EXPECT_FALSE(popup->object().IsActive());

  popup->gunID = 6;
  popup->isGold = false;
  popup->object().SetActive(true);
  session.Wait(0.5f);
  session.Tap("buyBtn");
  EXPECT_FALSE(Gun(6).isHave);
  EXPECT_TRUE(framework::IsOpen(Panel::GoldLackPagePanel));
  EXPECT_FALSE(state.isGoldLack);
}

}  // namespace
