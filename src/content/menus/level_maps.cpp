// The level choice's five pages: a district from above, its levels along a trail, and the modes' tickets.
#include <cmath>

#include "content/levels/level_table.h"
#include "content/menus/menu_parts.h"
#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "menus/level_choice/choice_level_panel.h"

namespace content {
namespace {

using namespace engine;
using namespace menus;
using data::PlayerState;
using ui::Paint;

// Builds the strip of district maps that the player swipes through, with level buttons along a
// winding trail and a row of four tickets for the modes. AddLevelMaps makes the frame and its
// window, then AddPage fills one map after another, and AddPaging adds the swipe, the arrows and
// the dots. The page number ties it together: it picks the district's row, the trail's shape, the
// first level and the countdown's field. Saved progress is read once, as the buttons are made, and
// decides how markers and maps look at first. Handlers and list entries lead back to the
// ChoiceLevelPanel, which must therefore exist before any of this runs.
struct District {
  const char* name;
  const char* map;
  int awardAfter, endlessAfter;  // the levels whose wins open its award and endless entries
};

// Indexed by page, so the rows stand in page order. A row too few would still compile and leave
// null names, which AddPage reads.
constexpr District kDistricts[ChoiceLevelPanel::kPageCount] = {{"OLD TOWN", "old_town", 3, 8},
                                                               {"HOSPITAL", "hospital", 12, 17},
                                                               {"DOCKS", "docks", 23, 24},
                                                               {"FARM", "farm", 28, 28},
                                                               {"FAIRGROUND", "fairground", 38, 38}};
constexpr int kFirstEndlessLevel = 52;
constexpr float kPageHeight = 316;

// Story and sniper levels are both looked up here, by the same numbering. A number that the table
// lacks is refused by `at`.
const battle::LevelInfor& InforOf(int level) { return LevelTable().at(level); }

// ---- The numbered levels

// `along` runs from 0 to 1. Each page's trail winds differently.
Vec2 TrailPoint(int page, float along) {
  // Across, the trail runs from -250 to 250; its height stays within 14 ± 46, so from -32 to 60.
  // Page 0 starts at sin(-1.2), about -0.93, which gives a height near -29. The page shifts the
  // wave's start and tightens it slightly.
  const auto turn = static_cast<float>(page);
  return {-250 + 500 * along, 14 + 46 * std::sin(along * (12.5f + turn * 0.6f) + turn * 2.2f - 1.2f)};
}

// Walks the curve in 400 small steps and sets a dot when it is at least 13 away from the last one.
// Equal steps of `along` would spread the dots out on the steep parts. A step is little more than
// 2 long at its steepest, so the gaps stay between 13 and about 15.
void AddTrail(Object& map, int page) {
  constexpr int kSamples = 400;
  constexpr float kDotSpacing = 13;
  Vec2 last = TrailPoint(page, 0);
  for (int i = 1; i <= kSamples; ++i) {
    const Vec2 point = TrailPoint(page, static_cast<float>(i) / kSamples);
    // `last` stays put when a point is skipped, so the distance adds up over several steps. The
    // trail's very first point gets no dot of its own.
    if (glm::distance(point, last) < kDotSpacing) continue;
    ui::Picture(map, "trail", ui::Art("dot_on")).Size(18).At(point.x, point.y);
    last = point;
  }
}

void AddKindIcon(Object& marker, battle::ChapterType kind) {
  if (kind == battle::ChapterType::Boss关卡)
    ui::Picture(marker, "boss", ui::Icon("skull")).Size(30).At(17, 20);
}

// The index serves as the table's row and as levelID, both counted from 0. The caller fills in the
// page and the place on it through the returned reference.
LevelMove& AddLevel(ChoiceLevelPanel& screen, Object& map, int index, Vec2 place) {
  const battle::LevelInfor& infor = InforOf(index);
  Object& button = ui::Group(map, fmt::format("level{}", index), {50, 50}).At(place.x, place.y).Pressable();
  auto& level = button.Add<LevelMove>();
  level.levelID = index;
  level.levelMessage = infor.description;
  level.levelDifficute = infor.difficulty;
  level.goldCount = infor.reward.gold;
  level.diamondCount = infor.reward.diamonds;
  level.expCount = infor.reward.experience;
  level.clipCount = infor.reward.chips;
  // The handler outlives this call, so it holds Refs of its own instead of the reference
  // parameters.
  framework::BindClick(button, [screen = Ref(screen), level = Ref(level)] { screen->PressLevel(*level); });

  // Made before the marker so that it lies beneath: the ring of 68 shows 10 around the marker of
  // 48.
  level.selectedMark = ui::Group(button, "selectedMark").Hidden();
  ui::Rays(*level.selectedMark, "rays", 140).Alpha(1);
  Throbbing(ui::Picture(*level.selectedMark, "ring", ui::Art("badge", Paint::kGold)).Size(68), 1.1f, 0.5f);

  const Sprite unlocked = ui::Art("round", Paint::kRed);
  auto& look = ui::Picture(button, "marker", unlocked).Size(48)->Add<LevelInfo>();
  look.levelSprites = {unlocked, ui::Art("round", Paint::kGrey), ui::Art("round", Paint::kGreen)};
  // The saved number is the furthest open level. If it is 5, levels 0 to 5 are unlocked and 0 to 4
  // count as passed, so level 5 is open but still to be won.
  look.isUnclock = index <= PlayerState().saveUnclockChapterI;
  look.isPassLevel = index < PlayerState().saveUnclockChapterI;
  // Shown from the start, so that the screen readied ahead holds the marker's picture.
  look.object().Get<Image>()->sprite = look.Shown();
  AddKindIcon(button, infor.curType);
  return level;
}

// Relies on info.starId, which AddPageTicket has set, and fills info.levelBtns in trail order.
void AddLevels(ChoiceLevelPanel& screen, PageInfo& info, Object& map, int page) {
  const bool isLast = page == ChoiceLevelPanel::kPageCount - 1;
  // The last page takes whatever is left. If a page held 10 levels and there were 47, the fifth
  // would start at 40 and get 7.
  const int count = isLast ? PlayerState().ChapterMaxNum - info.starId : ChoiceLevelPanel::kLevelsAPage;
  for (int i = 0; i < count; ++i) {
    // Dividing by count - 1 puts the first level at 0 and the last at 1, the two ends of the
    // trail, so a page needs at least two levels. With 10 of them, i = 4 gives 0.44 and x of about
    // -28.
    const Vec2 place = TrailPoint(page, static_cast<float>(i) / static_cast<float>(count - 1));
    LevelMove& level = AddLevel(screen, map, info.starId + i, place);
    // Page and place count from 1, unlike levelID, and the number on the button is the place on
    // this page.
    level.pageID = page + 1;
    level.levelIndex = i + 1;
    ui::Caption(level.object(), "number", std::to_string(i + 1)).FontSize(24).At(0, 1);
    info.levelBtns.emplace_back(level);
  }
}

// ---- The tickets

struct Ticket {
  Ref<Object> button, lock, selected, isNew;
};

Ticket AddTicket(Object& map, std::string name, int slot, std::string_view icon, std::string caption) {
  // Slots 0 to 3 land at -240, -80, 80 and 240. Tickets are 152 wide, which leaves 8 between them.
  const float x = 160 * (static_cast<float>(slot) - 1.5f);
  Object& button =
      ui::Card(map, std::move(name), {152, 56}, slot == 0 ? "card_red" : "card_teal").At(x, -107).Pressable();
  ui::Picture(button, "icon", ui::Icon(icon)).Size(36).At(-47, 1);
  ui::Caption(button, "caption", std::move(caption)).FontSize(22).Size(90, 30).At(19, 1);
  // As large as the ticket and added after its icon and caption, so it dims both, with the padlock
  // right over the icon.
  Object& lock = ui::Card(button, "lock", {152, 56}, "card_dark").Alpha(0.7f).Hidden();
  ui::Picture(lock, "padlock", ui::Icon("lock")).Size(38).At(-47, 1);
  return {
      .button = button,
      .lock = lock,
      .selected = ui::Picture(button, "selected", ui::Art("highlight")).Stretch(-9).Hidden(),
      .isNew =
          Throbbing(ui::Badge(button, "new", "NEW", Paint::kGold).Size(46), 1.15f, 0.5f).At(62, 26).Hidden()};
}

// PageInfo has field names of its own, so it is filled by hand rather than through AddEntry. The
// ticket's NEW badge is not passed on and stays hidden.
PageInfo& AddPageTicket(Object& map, int page) {
  const Ticket ticket = AddTicket(map, fmt::format("PageBtns[{}]", page), 0, "tent", "STORY");
  auto& info = ticket.button->Add<PageInfo>();
  info.starId = page * ChoiceLevelPanel::kLevelsAPage;
  info.nomoreLevelBtn = ticket.button;
  info.lockImage = ticket.lock;
  info.trueImage = ticket.selected;
  // Wraps the finished button again to attach its handlers. Letting go brings it back to full size
  // within 0.1, whatever scale the press left it at.
  ui::Widget(*ticket.button)
      .OnDown([button = ticket.button] { ChoiceLevelPanel::PointDownEvent(*button); })
      .OnUp([button = ticket.button] { Tween::Scale(*button, 1, 0.1f); });
  return info;
}

// Fits entry types that name these four fields alike, which the award and endless ones do.
// SnipeLevelManager uses other names and is filled by hand.
template <typename Entry>
Entry& AddEntry(const Ticket& ticket, int openedBy) {
  auto& entry = ticket.button->Add<Entry>();
  entry.lockImg = ticket.lock;
  entry.trueImg = ticket.selected;
  entry.newImg = ticket.isNew;
  entry.limitLevelNewImg = openedBy;
  return entry;
}

void AddAwardTicket(ChoiceLevelPanel& screen, Object& map, int page) {
  const Ticket ticket = AddTicket(map, fmt::format("awardBtns[{}]", page), 1, "gold_pile", "GOLD RUSH");
  auto& entry = AddEntry<ChoiceAwardLevel>(ticket, kDistricts[page].awardAfter);
  entry.awardBtn = ticket.button;
  entry.pageId = page + 1;
  // The award tickets of all pages lead to the same level; pageId is what tells them apart.
  entry.levelId = PlayerState().awardLevelId;
  screen.awardBtns.emplace_back(entry);

  // One field per page, in page order. The page indexes this list unchecked, so a further page
  // needs a further field here.
  const std::array countdowns = {&screen.timeCutText, &screen.timeCutText1, &screen.timeCutText2,
                                 &screen.timeCutText3, &screen.timeCutText4};
  *countdowns[page] = ui::Caption(*ticket.button, "timeCutText").FontSize(22).Tint(ui::kGold).At(16, 27);
}

void AddEndlessTicket(ChoiceLevelPanel& screen, Object& map, int page) {
  const Ticket ticket = AddTicket(map, fmt::format("endlessBtns[{}]", page), 2, "infinity", "ENDLESS");
  auto& entry = AddEntry<ChoiceEndLessLevel>(ticket, kDistricts[page].endlessAfter);
  entry.endlessBtn = ticket.button;
  // One endless level per district, in a row: page 0 gets 52 and page 4 gets 56.
  entry.LevelId = kFirstEndlessLevel + page;
  screen.endlessBtns.emplace_back(entry);
}

void AddSniperTicket(ChoiceLevelPanel& screen, Object& map, int page) {
  const Ticket ticket = AddTicket(map, fmt::format("snipeBtns[{}]", page), 3, "target", "SNIPER");
  auto& entry = ticket.button->Add<SnipeLevelManager>();
  entry.snipeBtn = ticket.button;
  entry.lockImage = ticket.lock;
  entry.trueImage = ticket.selected;
  entry.newTipImg = ticket.isNew;
  // Each page's ticket carries the whole sniper series, not a share of it. Item ids count from 1,
  // while their levels run on from snipeId.
  for (int i = 0; i < PlayerState().maxSnipeLevelNum; ++i) {
    auto& item = ticket.button->Add<SnipeItem>();
    item.id = i + 1;
    item.levelId = PlayerState().snipeId + i;
    const battle::LevelReward& reward = InforOf(item.levelId).reward;
    item.awardGoldNum = reward.gold;
    item.awardDiamondNum = reward.diamonds;
    item.awardExpNum = reward.experience;
    item.awardClipNum = reward.chips;
    entry.mSnipeItem.emplace_back(item);
  }
  screen.snipeBtns.emplace_back(entry);
}

// ---- The strip

void AddPage(ChoiceLevelPanel& screen, int page) {
  const District& district = kDistricts[page];
  const ui::Widget map =
      ui::Picture(*screen.pages, district.map, fmt::format("ui/maps/{}.jpg", district.map));
  // Pages lie side by side with the third in the middle: page 0 is two widths to the left, page 4
  // two to the right.
  map.Size(ChoiceLevelPanel::kPageWidth, kPageHeight)
      .Fit(Image::Fit::kCover)
      .At(static_cast<float>(page - 2) * ChoiceLevelPanel::kPageWidth, 0);
  ui::Ribbon(map, "name", district.name).Scale(0.72f).At(0, 118);
  AddTrail(map, page);

  // Comes before AddLevels, which needs the starId and the list of buttons in this info.
  PageInfo& info = AddPageTicket(map, page);
  // Tinted while even the district's first level is still locked; one open level is enough for the
  // plain colours.
  if (info.starId > PlayerState().saveUnclockChapterI) map.Tint(Rgb(0x77708a));
  screen.PageBtns.emplace_back(info);
  AddLevels(screen, info, map, page);
  AddAwardTicket(screen, map, page);
  AddEndlessTicket(screen, map, page);
  AddSniperTicket(screen, map, page);
}

void AddPaging(ChoiceLevelPanel& screen, Object& frame) {
  const Ref<ChoiceLevelPanel> self = screen;
  auto& swipe = frame.Add<DragArea>();
  // Starts from where the finger went down, not from where the drag was noticed, so the swipe is
  // measured in full.
  swipe.onBegin = [self](const PointerEvent& event) { self->SetStartDrag(event.pressPosition); };
  swipe.onEnd = [self](const PointerEvent& event) { self->SetEndDrag(event.position); };
  // Named for the finger: dragging to the right brings in the page on the left, so the left arrow
  // calls SetRightDrag.
  ui::IconButton(frame, "previousPageBtn", "arrow_left", Paint::kTeal, 44).At(-150, 120).OnClick([self] {
    self->SetRightDrag();
  });
  ui::IconButton(frame, "nextPageBtn", "arrow_right", Paint::kTeal, 44).At(150, 120).OnClick([self] {
    self->SetLeftDrag();
  });

  Object& dots = ui::Card(frame, "dots", {140, 28}, "plate").At(ui::kBottom, 0, 0);
  for (int page = 0; page < ChoiceLevelPanel::kPageCount; ++page) {
    Object& dot =
        ui::Picture(dots, "dot", ui::Art("dot_off")).Size(26).At(22 * static_cast<float>(page - 2), 0);
    // A lit dot lies over each unlit one, slightly larger (30 to 26), and the list is in page
    // order. Dots are 22 apart, from -44 to 44.
    screen.dragIndexImg.push_back(
        ui::Picture(dot, fmt::format("dragIndexImg[{}]", page), ui::Art("dot_on")).Size(30));
  }
}

}  // namespace

ui::Widget AddLevelMaps(ChoiceLevelPanel& screen, Object& parent) {
  const ui::Widget frame = ui::Group(parent, "maps", {ChoiceLevelPanel::kPageWidth, kPageHeight});
  // The window clips the strip to one page's width, so moving `pages` slides the maps past it. It
  // must be set before AddPage, which hangs the maps under it.
  screen.pages = ui::Group(ui::Page(frame, "window").Clips(), "pages");
  for (int page = 0; page < ChoiceLevelPanel::kPageCount; ++page) AddPage(screen, page);
  // Laid over the maps once they are in, and before the paging, so that the arrows and dots stay
  // on top of it.
  ui::Picture(frame, "marquee", ui::Art("dialog")).Stretch(-16);
  AddPaging(screen, frame);
  return frame;
}

}  // namespace content
