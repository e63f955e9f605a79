// The task pool, the counters' targets and the daily tasks screen.
#include <fmt/format.h>

#include "content/rewards/reward_parts.h"
#include "content/rewards/rewards.h"
#include "content/store/store.h"
#include "engine/assets/yaml.h"
#include "rewards/tasks/task_it.h"
#include "rewards/tasks/task_panel.h"

namespace content {

using namespace engine;
using namespace rewards;

namespace {

// The position in this list becomes the index in TaskManager::gunsImg, and the value is the gun id
// given to GunPortrait. So gunsImg[0] shows gun 3 and gunsImg[12] shows gun 0. Each id from 0 to
// 14 occurs once.
constexpr int kGunIdOfLevelPicture[] = {3, 12, 14, 2, 13, 8, 6, 7, 4, 5, 9, 10, 0, 11, 1};
const Vec2 kLevelPictureSize{240, 150};

// icon points at a string literal from the table in ReadTask, so copies of a record can share it.
// text is owned and already has the target filled in.
struct TaskRecord {
  TaskAwrdType kind;
  const char* icon;
  int target;
  float experience;
  std::string text;
};

TaskRecord ReadTask(const Yaml& task) {
  using enum TaskAwrdType;
  task.AllowKeys({"kind", "target", "experience", "text"});
  const auto [kind, icon] = task["kind"].OneOf<std::pair<TaskAwrdType, const char*>>({
      {"head kills", {HeadKillNum, "skull"}},
      {"arms", {ShotArmsNum, "target"}},
      {"legs", {ShotLegsNum, "target"}},
      {"projectiles", {ShotVenomNum, "target"}},
      {"health crates", {FullBloodPassNum, "heart"}},
      {"ranged kills", {KillNomoreEnemyNum, "skull"}},
      {"fat kills", {KillBigEnemyNum, "skull"}},
      {"crawler kills", {KillCrawEnemylNum, "skull"}},
      {"oil drums", {ShotOildrumNum, "alert"}},
      {"pig crates", {ShotPigNum, "gold_pile"}},
      {"hostages", {SaveHostageNum, "heart"}},
      {"skills", {UseSkillNum, "bolt"}},
      {"gun upgrades", {UpgradeGunNum, "pistol"}},
      {"spins", {FinishLuckAwardNum, "wheel"}},
      {"videos", {WatchVideoNum, "video"}},
      {"award levels", {FinishAwardLevelNum, "star"}},
      {"online gifts", {GetOnlineAwardNum, "gift"}},
  });
  const int target = task["target"].Int();
  // Checked before the record is built, so no counter or row gets a target of zero or less.
  if (target <= 0) task.Fail("the target must be above 0");
  return {kind, icon, target, task["experience"].Float(),
          fmt::format(fmt::runtime(task["text"].Text()), target)};
}

std::vector<TaskRecord> ReadPool() {
  const Yaml file = Yaml::Load("tuning/tasks.yaml");
  // A size equal to kEverydayTasks[1] fails too. Tasks are numbered from 0, so a task with that
  // number exists only when the pool is larger.
  if (file.Size() <= TaskPanel::kEverydayTasks[1]) file.Fail("at least 15 tasks are needed");
  std::vector<TaskRecord> pool;
  for (const Yaml& task : file.Items()) pool.push_back(ReadTask(task));
  return pool;
}

// Runs each time a task's template is built, and copies the record into a new TaskIt. The texts
// countText and awardNumText stay empty here.
void BuildTaskRow(Object& root, int number, const TaskRecord& record) {
  auto& task = root.Add<TaskIt>();
  task.taskId = number;
  task.taskAwatdType = record.kind;
  task.messageString = record.text;
  task.awardCount.EpCount = record.experience;

  ui::Widget(root).Size(640, 76);
  ui::Card(root, "card", {640, 76}, "card");
  ui::Picture(root, "icon", ui::Icon(record.icon)).Size(46).At(-281, 0);
  task.message = ui::Label(root, "message").Printed().FontSize(19).Left().At(-246, 13);
  Object& track = ui::Card(root, "track", {TaskIt::kBarWidth + 10, 18}, "bar_track").At(-55, -14);
  // The fill starts with no width and has its pivot on the left, so a growing width extends it to
  // the right. The track is 10 wider than the full bar, which leaves 5 at each end.
  task.sliderImg = ui::Block(track, "sliderImg", ui::kGreen)
                       .Size(0, TaskIt::kBarHeight)
                       .Pivot(ui::kLeft)
                       .At(ui::kLeft, 5, 0);
  ui::Picture(root, "experience", ui::Icon("experience")).Size(34).At(168, 12);
  task.awardNumText = ui::Caption(root, "awardNumText").Printed(ui::kWine).FontSize(22).At(168, -16);

  // A finished task's counter slides to 420 in this holder.
  Object& holder = ui::Group(root, "buttons").At(252 - 410, 0);
  // The holder stands at 252 - 410 = -158, so the counter at 410 appears at 252 in the row and
  // ends at 262 after its slide. The Claim button waits hidden at the same x.
  const ui::Widget counter = ui::Card(holder, "countBtn", {104, 36}, "plate").At(410, 0);
  task.countBtn = counter;
  task.countText = ui::Caption(counter, "countText").FontSize(22);
  task.getBtn = ui::Button(holder, "getBtn", "Claim").Size(112, 56).At(410, -1).Hidden();
}

Template LevelPicture(Sprite picture) {
  return {"rewardPicture", [picture](Object& root) {
            ui::Widget(root).Size(kLevelPictureSize.x, kLevelPictureSize.y);
            ui::Picture(root, "picture", picture).Stretch().Fit(Image::Fit::kKeepAspect);
          }};
}

void AddLevelCard(TaskPanel& screen, Object& root) {
  Object& card = ui::Card(root, "levelCard", {270, 436}).At(334, -34);
  ui::Heading(card, "heading", "Level reward").FontSize(34).At(0, 176);
  ui::Picture(card, "divider", ui::Art("divider")).At(0, 146);
  ui::Rays(card, "rays", 250).At(0, 40);
  Object& window = ui::Group(card, "window", {250, 170}).At(0, 40).Clips();
  // A picture's width plus this gap is 2 * kStripSwing, the distance between the centres of
  // neighbouring pictures. Moving the strip that far puts the next picture where the last one
  // stood.
  screen.gride = ui::Row(window, "gride", 2 * TaskPanel::kStripSwing - kLevelPictureSize.x);

  Object& track = ui::Card(card, "expTrack", {TaskPanel::kExpBarWidth + 12, 24}, "bar_track").At(0, -96);
  // Only the y axis is scaled. The width of expSlider stays in the track's units, while a height
  // of 5 shows as 13.
  Object& stretcher = ui::Group(track, "stretcher").At(-TaskPanel::kExpBarWidth / 2, 0);
  stretcher.SetLocalScale({1, 2.6f, 1});
  screen.expSlider = ui::Block(stretcher, "expSlider", ui::kBlue).Size(0).Pivot(ui::kLeft);
  screen.expText = ui::Caption(card, "expText").FontSize(24).At(0, -68);
  ui::Label(card, "hint", "Tasks pay experience. New ones come every day.")
      .FontSize(17)
      .Wrap(220, 60)
      .At(0, -156);
}

}  // namespace

// Appends one template per task, so myTaskMess must be empty beforehand for a task's number to
// equal its index.
void FillTaskPool(data::DataManager& state) {
  for (int number = 0; const TaskRecord& record : ReadPool()) {
    // The [=] capture copies the record although it is a reference here. The builder runs after
    // the vector from ReadPool is gone, so a capture by reference would dangle.
    state.myTaskMess.push_back({number, {"task", [=](Object& root) { BuildTaskRow(root, number, record); }}});
    ++number;
  }
  state.choiseTasks.resize(TaskPanel::kTasksADay);
}

// Reads the same file in the same order as FillTaskPool, so poolKinds[n] is the kind of task
// number n.
void AddTaskManager(Object& host) {
  auto& tasks = host.Add<TaskManager>();
  for (const TaskRecord& record : ReadPool()) {
    // The arrow binds tighter than .*, so CounterOf(kind)->target yields a pointer to a member,
    // which is then applied to tasks. If two tasks share a kind, the later target stays.
    tasks.*TaskManager::CounterOf(record.kind)->target = record.target;
    tasks.poolKinds.push_back(record.kind);
  }
  for (const int gunId : kGunIdOfLevelPicture) tasks.gunsImg.push_back(LevelPicture(GunPortrait(gunId)));
  tasks.gold = {LevelPicture(RewardArt("gold_1")), LevelPicture(RewardArt("gold_2"))};
  tasks.diamond = {LevelPicture(RewardArt("diamonds_2"))};
}

void BuildTaskScreen(Object& root) {
  auto& screen = root.Add<TaskPanel>();
  screen.backBtn = AddScreenFrame(root, ui::Scenery::kTent, "Daily tasks");
  AddLevelBar(root).At(ui::kTop, -60, -31);
  Object& well = ui::Card(root, "well", {660, 436}, "well").At(-140, -34);
  screen.tf = ui::ScrollList(ui::Group(well, "window", {640, 420}), "tf", 1, {0, 2});
  AddLevelCard(screen, root);
}

}  // namespace content
