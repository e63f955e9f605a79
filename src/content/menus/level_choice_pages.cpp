// The pages and tips that open over the level choice.
#include "content/menus/menu_parts.h"
#include "content/rewards/rewards.h"
#include "content/store/store.h"
#include "content/store/store_parts.h"
#include "data/data_manager.h"
#include "framework/effects/life_timers.h"
#include "framework/sound_manager.h"
#include "menus/level_choice/choice_level_panel.h"
#include "menus/pages/praise_page.h"

namespace content {
namespace {

using namespace engine;
using menus::ChoiceLevelPanel;
using ui::Paint;

// Lets the back key close a plain page instead of the screen under it.
class HideOnBack : public framework::BackKeyPanel {
 public:
  // Hides the page rather than destroying it, so it can be opened again. The award prompt's close
  // button calls this too, and so closes just as the back key does.
  void SetBack() override {
    framework::PlayUiSound(framework::UiSound::kBack);
    ChoiceLevelPanel::TakeBackHint();
    data::DataManager::ClossGuide();
    object().SetActive(false);
  }
};

// Leaving under the new-mode banner would skip the tutorial step that follows it.
class IgnoreBack : public framework::BackKeyPanel {
  void SetBack() override {}
};

// The page is what is shown, hidden and given the back key's handler; the dialog is the parent of
// what the page holds.
struct DialogPage {
  Object& page;
  Object& dialog;
};

// The page starts hidden. Callers unpack the result with `const auto [page, dialog]`, where const
// covers the pair and not the objects behind its references, so they can still add to both.
DialogPage AddDialogPage(Object& root, std::string name, Vec2 size, std::string title) {
  Object& page = ui::Page(root, std::move(name)).Hidden();
  Object& dialog = ui::Dialog(page, size);
  ui::Title(dialog, "title", std::move(title));
  return {page, dialog};
}

void AddAwardPrompt(ChoiceLevelPanel& screen) {
  const auto [page, dialog] = AddDialogPage(screen.object(), "awardTip", {540, 380}, "GOLD RUSH");
  screen.awardTip = page;
  // The capture adds HideOnBack to the page as the handler is built, so this one line serves both
  // the back key and the close button.
  ui::CloseButton(dialog, "closeBtn").OnClick([back = Ref(page.Add<HideOnBack>())] { back->SetBack(); });
  ui::Rays(dialog, "rays", 190).At(0, 50);
  ui::Picture(dialog, "gold", ui::Icon("gold_pile")).Size(120).At(0, 56);
  // The 600 is plain text, here and again on the videoPass button. No amount is set in this
  // function, so a new reward means changing both texts as well.
  ui::Label(dialog, "text", "Shoot all you can before time runs out,\nor watch a video and take 600 gold.")
      .FontSize(20)
      .At(0, -42);
  screen.videoPass =
      ui::Button(dialog, "videoPass", "video", "600 GOLD", Paint::kPurple).Size(210, 64).At(-112, -118);
  screen.IKnow = ui::Button(dialog, "IKnow", "GO!").Size(210, 64).At(112, -118);
}

// A rifle with its name and price.
ui::Widget RifleCard(Object& parent, std::string name, int gunId) {
  // Name and price come from the saved list of guns, so the id must be in it: `at` refuses one
  // that is not.
  const data::SaveGunProperty& gun = data::PlayerState()._savePlayers.haveGuns.at(gunId);
  const ui::Widget card = ui::Card(parent, std::move(name), {250, 180}, "card_gold");
  ui::Picture(card, "gun", GunPortrait(gunId)).Size(225, 120).At(0, 10);
  ui::Caption(card, "name", gun.gunName).FontSize(30).Left().At(-106, 60);
  ui::Counter(card, "price", "diamond", std::to_string(gun.payDiamond)).At(0, -56);
  return card;
}

// Must run before AddRiflePurchase, which hangs its page under the SnipePanel set here.
void AddSniperPage(ChoiceLevelPanel& screen) {
  const auto [page, dialog] = AddDialogPage(screen.object(), "SnipePanel", {660, 400}, "SNIPER");
  screen.SnipePanel = page;
  // The two ways out differ: the back key just hides the page through HideOnBack, while the close
  // button goes through the screen's SetExitSnipePanel.
  page.Add<HideOnBack>();
  ui::CloseButton(dialog, "closeBtn").OnClick([self = Ref(screen)] { self->SetExitSnipePanel(); });
  ui::Picture(dialog, "target", ui::Icon("target")).Size(84).At(-226, 76);
  ui::Caption(dialog, "contract", "CONTRACT").At(-110, 100);
  screen.snipeLevelIDText = ui::Heading(dialog, "snipeLevelIDText").FontSize(56).At(-110, 58);
  ui::Label(dialog, "text", "Each win opens the next contract. Rest for an hour and the series starts over.")
      .Wrap(270, 90)
      .At(-145, -22);

  ui::Picture(dialog, "hero", "ui/portraits/hero.png").Size(176).At(150, 30);  // once both rifles are sold
  // Both rifle cards share the hero's place and come after it. At 250 by 180 a card hides the 176
  // wide picture, and the M12's card lies over the AWM's while both are shown.
  screen.snipeGunAWM = RifleCard(dialog, "snipeGunAWM", ChoiceLevelPanel::kAwmId).At(150, 30).Pressable();
  screen.snipeGunM12 = RifleCard(dialog, "snipeGunM12", ChoiceLevelPanel::kM12Id).At(150, 30).Pressable();
  screen.snipePlayBtn =
      ui::Button(dialog, "snipePlayBtn", "PLAY", Paint::kRed).Size(220, 72).FontSize(38).At(0, -122);
}

// Lies inside the sniper page, so it goes out of sight with it. Its own HideOnBack closes the
// question and leaves the sniper page open.
void AddRiflePurchase(ChoiceLevelPanel& screen) {
  const auto [page, dialog] =
      AddDialogPage(*screen.SnipePanel, "snipeBuyPanel", {460, 370}, "BUY THIS RIFLE?");
  screen.snipeBuyPanel = page;
  page.Add<HideOnBack>();
  // Again two cards in one place, but these are for show and not pressable; the answer comes from
  // the two buttons below.
  screen.snipeGunAWMObj = RifleCard(dialog, "snipeGunAWMObj", ChoiceLevelPanel::kAwmId).At(0, 26);
  screen.snipeGunM12Obj = RifleCard(dialog, "snipeGunM12Obj", ChoiceLevelPanel::kM12Id).At(0, 26);
  screen.noBuyBtn = ui::Button(dialog, "noBuyBtn", "NO", Paint::kRed).At(-96, -112);
  screen.yesBuyBtn = ui::Button(dialog, "yesBuyBtn", "BUY", Paint::kGold).At(96, -112);
}

// Has no HideOnBack: the close button is handed to PraisePage as backBtn, along with the other
// two.
void AddRatePage(ChoiceLevelPanel& screen) {
  const auto [page, dialog] = AddDialogPage(screen.object(), "praisepage", {540, 340}, "ENJOYING THE SHOW?");
  screen.praisepage = page;
  // Lays five stars in an arch. The middle one is at (0, 60) and upright; place 2 gives (152, 40)
  // with a turn of -16, and place -2 mirrors it. The step of 76 equals a star's size, so
  // neighbours just meet.
  for (const float place : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
    ui::Picture(dialog, "star", ui::Icon("star"))
        .Size(76)
        .At(place * 76, 60 - 5 * place * place)
        .Turn(-8 * place);
  }
  ui::Label(dialog, "text", "A kind word keeps the lights on.").FontSize(22).At(0, -26);
  auto& praise = page.Add<menus::PraisePage>();
  praise.opinionBtn = ui::Button(dialog, "opinionBtn", "FEEDBACK", Paint::kTeal).Size(200, 64).At(-108, -96);
  praise.praiseBtn = ui::Button(dialog, "praiseBtn", "RATE US").Size(200, 64).At(108, -96);
  praise.backBtn = ui::CloseButton(dialog, "backBtn");
}

void AddNewModeBanner(ChoiceLevelPanel& screen) {
  screen.newLevelModelTipPanel = ui::Shade(screen.object(), "newLevelModelTipPanel", 0.55f).Hidden();
  screen.newLevelModelTipPanel->Add<IgnoreBack>();
  // Starts high up: centred at 520 and 240 tall, its lower edge is 400 above the middle. The shade
  // around it is a separate field, so the banner can be moved without it.
  Object& banner = ui::Frame(*screen.newLevelModelTipPanel, "newLevelModelTip", {480, 240}).At(0, 520);
  screen.newLevelModelTip = banner;
  ui::Title(banner, "title", "NEW ATTRACTION");
  ui::Rays(banner, "rays", 170).At(-120, -12);
  // The three mode pictures lie on top of one another and start out visible, so showing one mode
  // means hiding the other two.
  const auto mode = [&banner](std::string name, std::string_view icon, std::string text) {
    const ui::Widget picture = ui::Page(banner, std::move(name));
    ui::Picture(picture, "icon", ui::Icon(icon)).Size(104).At(-120, -12);
    ui::Heading(picture, "name", std::move(text)).FontSize(56).At(64, -12);
    return picture;
  };
  screen.AwardLevelModelTip = mode("AwardLevelModelTip", "gold_pile", "GOLD RUSH");
  screen.EndlessLevelModelTip = mode("EndlessLevelModelTip", "infinity", "ENDLESS");
  screen.snipeLevelModelTip = mode("snipeLevelModelTip", "target", "SNIPER");
}

void AddUnlockTip(ChoiceLevelPanel& screen) {
  Object& tip = ui::Card(screen.object(), "unlockTip", {330, 72}, "card_red").Hidden();
  // AutoHide sits on the tip itself, which starts hidden and is kept for the next locked level,
  // with its text in unlockLevel.
  tip.Add<framework::AutoHide>().life = 2;
  ui::Picture(tip, "icon", ui::Icon("lock")).Size(46).At(-122, 0);
  screen.unlockLevel = ui::Caption(tip, "unlockLevel").FontSize(32).At(22, 0);
  screen.unlockTip = tip;
}

}  // namespace

// The order matters twice. AddSniperPage must come before AddRiflePurchase, and what is added
// later lies on top, so the new-mode banner with its shade covers the other pages.
void AddLevelChoicePages(ChoiceLevelPanel& screen) {
  AddUnlockTip(screen);
  AddAwardPrompt(screen);
  AddSniperPage(screen);
  AddRiflePurchase(screen);
  // Needs discountTimeStr, which AddDiscount fills while the stage is being built.
  screen.recommendPage = AddDiscountPopup(screen.object(), screen.discountTimeStr);
  AddRatePage(screen);
  screen.videoPage = AddVideoGiftPage(screen.object());
  AddNewModeBanner(screen);
}

}  // namespace content
