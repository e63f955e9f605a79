// The spin board, and the wheel on its second page.
#include <fmt/format.h>

#include <cmath>

#include "content/rewards/reward_parts.h"
#include "data/data_manager.h"
#include "engine/assets/yaml.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "rewards/spin/turntable_panel.h"

namespace content {

using namespace engine;
using namespace rewards;
using data::AwardType;
using ui::Paint;

namespace {

const Vec2 kSlotSize{128, 96};

// Each comparison adds 0 or 1 to the picture's index, so larger amounts get larger piles: 150 gold
// uses kLittleGold, 250 the next picture and 1000 the one after that. The steps for diamonds are
// 10 and 50. Chips count on from kFirstChip and rely on the order of mGunsClips in the player
// state.
Prize ReadPrize(const Yaml& slot) {
  const int amount = slot["amount"].Int();
  return slot["prize"].OneOf<Prize>({
      {"gold", Prize::Gold(amount, kLittleGold + (amount >= 200) + (amount >= 1000))},
      {"diamonds", Prize::Diamonds(amount, kFewDiamonds + (amount >= 10) + (amount >= 50))},
      {"experience", Prize::Experience(amount)},
      {"AK-47 chips", {AwardType::AKGunClips, amount, kFirstChip}},
      {"M249 chips", {AwardType::M249GunClips, amount, kFirstChip + 1}},
      {"Striker chips", {AwardType::StrakeGunClips, amount, kFirstChip + 2}},
  });
}

// Clockwise round a grid of five by four, from the top left.
Vec2 SlotPlace(int place) {
  // Places 0 to 4 run along the top row, 5 and 6 down the right side, 7 to 11 back along the
  // bottom, and 12 and 13 up the left side. That leaves the middle of the grid free for the texts
  // and buttons.
  const Vec2 cell = place < 5    ? Vec2(place, 0)
                    : place < 7  ? Vec2(4, place - 4)
                    : place < 12 ? Vec2(11 - place, 3)
                                 : Vec2(0, 14 - place);
  // Centres the grid on the board and turns y upwards, with 3 units between cards. Place 0 gives
  // (-2, 1.5) times (131, 99), which is (-262, 148.5).
  return Vec2(cell.x - 2, 1.5f - cell.y) * (kSlotSize + 3.f);
}

TurntablePanel::SipnReward AddSlot(Object& board, int place, const Yaml& slot) {
  slot.AllowKeys({"prize", "amount", "chance"});
  const Prize prize = ReadPrize(slot);
  const Vec2 at = SlotPlace(place);
  const bool isChips = prize.picture >= kFirstChip;
  // Chips have a plain card, and the other prizes take red on even places and dark on odd ones.
  // With fourteen places the pattern also closes cleanly from 13 back to 0.
  const char* art = isChips ? "card" : place % 2 ? "card_dark" : "card_red";
  Object& card = ui::Card(board, fmt::format("rewards[{}]", place), kSlotSize, art).At(at.x, at.y);
  ui::Picture(card, "picture", PrizePicture(prize)).Size(112, 66).At(0, 12);
  if (isChips) ui::Picture(card, "chip", ui::Icon("chip")).Size(30).At(-28, -26);
  // The id counts from 1 while place counts from 0. Chips get an "x" before their amount, so 5
  // chips are named "x5" and 50 gold just "50". The caption awardNum is left empty here.
  return {.id = place + 1,
          .probability = slot["chance"].Int(),
          .rType = prize.type,
          .RewardNum = prize.amount,
          .awardImgId = prize.picture,
          .awardName = (isChips ? "x" : "") + PrizeCaption(prize),
          .trueReward = card,
          .awardNum = ui::Caption(card, "awardNum").FontSize(24).At(0, -27)};
}

void AddBoard(TurntablePanel& panel, Object& page, const Yaml& file) {
  Object& board = ui::Frame(page, "board", {724, 462});
  const Yaml slots = file["slots"];
  int chances = 0;
  // The order in the file is the clockwise order on the board. Each slot's chance is added to the
  // sum as the slot is built.
  for (int place = 0; place < slots.Size(); ++place)
    chances += panel.rewards.emplace_back(AddSlot(board, place, slots[place])).probability;
  // Checked before rewards[0] is used below, which an empty list would not have. The chances are
  // whole numbers and have to make exactly 100.
  if (slots.Size() != TurntablePanel::kSlots || chances != 100)
    slots.Fail("fourteen slots are needed, whose chances add up to 100");
  // The highlight starts on the first slot's card. Being 18 units larger both ways, 146 x 114, it
  // shows as a rim of 9 units round the card.
  panel.truePoint = ui::Card(*panel.rewards[0].trueReward, "truePoint", kSlotSize + 18.f, "highlight");
  AddGlow(*panel.truePoint, "glow", 150).Alpha(0.6f);
  panel.payDiamond = file["price"].Int();

  panel.textModel = ui::Heading(board, "textModel").Size(360, 46).At(4, 62);
  Object& cost = ui::Group(board, "cost").At(0, 10);
  panel.freeObj = ui::Card(cost, "freeObj", {170, 36}, "plate");
  ui::Caption(*panel.freeObj, "caption", "Spins left").FontSize(22).At(-16, 0);
  panel.freeNum = ui::Heading(cost, "freeNum").FontSize(28).At(52, 0);
  panel.diamondObj =
      ui::Counter(cost, "diamondObj", "diamond", std::to_string(panel.payDiamond)).Size(110, 36);
  panel.freeGetBtn = ui::Button(board, "freeGetBtn", "Spin").Size(176, 64).At(-92, -54);
  panel.videoGetBtn =
      ui::Button(board, "videoGetBtn", "video", "Spin", Paint::kPurple).Size(176, 64).At(92, -54);
}

// Returns the lamps round the rim.
TurntableEvent::Lamps AddWheelFace(TurntableEvent& wheel, Object& stand) {
  wheel.turntable = ui::Picture(stand, "turntable", RewardArt("wheel"));
  // Each sector is an empty group turned about the wheel's centre, so its picture and amount can
  // use the same heights, 128 and 80, at every angle. The sectors are children of the turntable
  // and turn with it; the rim, the lamps and the pointer hang on the stand and stay still.
  for (float angle = 0; const Prize& prize : TurntableEvent::prize) {
    Object& sector = ui::Group(*wheel.turntable, "sector").Turn(-angle);
    ui::Picture(sector, "picture", PrizePicture(prize)).Size(120, 66).At(0, 128);
    ui::Caption(sector, "amount", PrizeCaption(prize)).FontSize(28).At(0, 80);
    angle += TurntableEvent::anglePerItem;
  }
  ui::Picture(stand, "rim", RewardArt("wheel_rim"));
  TurntableEvent::Lamps lamps;
  // Angles 0 to 340 in steps of 20 make 18 lamps. Each hangs in a turned socket, which puts it
  // 187.5 units from the centre, and starts hidden.
  for (float angle = 0; angle < 360; angle += 20)
    lamps.push_back(AddGlow(ui::Group(stand, "socket").Turn(-angle), "lamp", 80).At(0, 187.5f).Hidden());

  wheel.luckHour = ui::Picture(stand, "luckHour", ui::Art("round", Paint::kRed)).Size(76);
  wheel.luckhourLight1 = ui::Picture(*wheel.luckHour, "luckhourLight1", ui::Icon("star")).Size(46);
  wheel.luckhourLight2 = AddGlow(*wheel.luckHour, "luckhourLight2", 120).Hidden();
  wheel.pointer = ui::Picture(stand, "pointer", RewardArt("wheel_pointer")).Pivot({0.5f, 0.68f}).At(0, 200);
  return lamps;
}

// A press that starts a spin also sends a light round the rim.
void BindSpin(Ref<Object> button, Ref<TurntableEvent> wheel, void (TurntableEvent::*action)()) {
  // The action may decline to start a spin, so the wheel is asked before and after it. The light
  // runs if this press set the wheel turning: a press during a spin finds it turning already and
  // adds no second light. The lamps are read at the time of the press, so they may be filled in
  // after binding.
  framework::BindClick(button, [=] {
    framework::PlayUiSound(framework::UiSound::kButton);
    const bool wasTurning = wheel->IsTurning();
    ((*wheel).*action)();
    if (!wasTurning && wheel->IsTurning()) wheel->Start(wheel->ShowLight(wheel->luckyhourShadow));
  });
}

// Keeps a caption on the number of extra spins.
class ExtraSpinsCaption : public Component {
  // Writes the count anew on each update, so nobody has to report a change. The object needs a
  // Text on itself or below it; the extra button is therefore built with an empty caption.
  void OnUpdate() override {
    object().GetInChildren<Text>()->text =
        fmt::format("Extra x{}", data::PlayerState().watchVideoTurnTableNum);
  }
};

TurntableEvent& AddWheel(Object& page, const Yaml& chances) {
  auto& wheel = page.Add<TurntableEvent>();
  // A reference into the entry just added to proNum. Adding another entry while it is in use could
  // leave it dangling.
  auto& weights = wheel.proNum.emplace_back().num;
  // Must come before the copy, which writes as many values as the file has and does not check the
  // room in weights.
  if (chances.Size() != std::ssize(weights)) chances.Fail("six chances are needed");
  std::ranges::copy(chances.List<float>(), weights.begin());
  wheel.animationCurves = {Ease::kOutCubic, Ease::kOutQuart, Ease::kInOutSine};
  wheel.randNum = 22;
  wheel.jiguanqiang = GunPortrait(11);
  wheel.gunSkin1 = "ui/guns/qbz95_skin1.png";
  // The lamps are returned rather than set inside, and luckyhourShadow is where the spin buttons'
  // handlers look for them.
  wheel.luckyhourShadow = AddWheelFace(wheel, ui::Group(page, "stand").At(-150, -6));

  Object& card = ui::Card(page, "controls", {270, 420}).At(220, 0);
  ui::Heading(card, "heading", "Prize wheel").FontSize(36).At(0, 168);
  ui::Label(card, "hint", "Three spins a day, five minutes apart").FontSize(17).Wrap(200, 48).At(0, 120);
  wheel.awardCount = ui::Counter(card, "awardCount", "wheel").Size(120, 36).At(0, 66);
  const ui::Widget play = ui::Button(card, "playBtn", "PLAY").Size(210, 70).At(0, 2);
  // residueTime refers to the play button itself, not to a label of its own.
  wheel.residueTime = play;
  ui::Picture(card, "divider", ui::Art("divider")).At(0, -50);
  // The price on the button is taken from the wheel's own constant, so the two cannot drift apart.
  const std::string price = fmt::format("Spin for {}", TurntableEvent::kDiamondPrice);
  const ui::Widget paid = ui::Button(card, "payBtn", "diamond", price, Paint::kGold).Size(210, 60).At(0, -96);
  const ui::Widget extra = ui::Button(card, "extraBtn", "gift", "", Paint::kTeal).Size(210, 60).At(0, -160);
  extra->Add<ExtraSpinsCaption>();
  BindSpin(play, wheel, &TurntableEvent::ClickStartTurntable);
  BindSpin(paid, wheel, &TurntableEvent::PayDiamondStartTurntable);
  BindSpin(extra, wheel, &TurntableEvent::WatchVideoStartTurntable);
  return wheel;
}

// A pennant on the page `from` that turns to the page `to`, unless something is spinning.
void AddPageTurn(Ref<TurntablePanel> panel, Ref<Object> from, Ref<Object> to, std::string name,
                 const char* icon, std::string caption) {
  // The pennant is a child of the page it leaves, so it disappears together with that page.
  const ui::Widget pennant =
      ui::Card(*from, std::move(name), {120, 170}, "banner").At(-420, 130).Scale(0.85f).Pressable();
  ui::Picture(pennant, "icon", ui::Icon(icon)).Size(68).At(0, 30);
  ui::Caption(pennant, "caption", std::move(caption)).FontSize(28).At(0, -24);
  framework::BindClick(pennant, [=] {
    // A press while the panel is not idle does nothing, not even a sound, so a running spin never
    // loses its page.
    if (!panel->IsIdle()) return;
    framework::PlayUiSound(framework::UiSound::kButton);
    // Called in both directions, before the pages are switched. The wheel is looked up at the
    // press, so panel->wheel has to be set by then.
    panel->wheel->ClickExitAwardPage();
    from->SetActive(false);
    to->SetActive(true);
  });
}

}  // namespace

// Loads the tuning once for both pages. They share one place on the screen, and the wheel's page
// starts hidden, so the board shows first. The page turns come last because they need both pages.
void BuildSpinBoard(Object& root) {
  const Yaml file = Yaml::Load("tuning/spins.yaml");
  auto& panel = root.Add<TurntablePanel>();
  panel.backBtn = AddScreenFrame(root, ui::Scenery::kNight, "Lucky spin");
  Object& boardPage = ui::Group(root, "boardPage").At(0, -34);
  Object& wheelPage = ui::Group(root, "wheelPage").At(0, -34).Hidden();
  AddBoard(panel, boardPage, file);
  panel.wheel = AddWheel(wheelPage, file["wheel"]);
  AddPageTurn(panel, boardPage, wheelPage, "wheelBtn", "wheel", "Wheel");
  AddPageTurn(panel, wheelPage, boardPage, "boardBtn", "star", "Board");
}

}  // namespace content
