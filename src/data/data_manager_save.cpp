// The player state's keys in the store.
#include <algorithm>
#include <sstream>

#include "data/config_data.h"
#include "data/data_manager.h"
#include "engine/core/store.h"
#include "framework/init_data.h"

namespace data {
namespace {

using engine::Store;
using framework::InitData;

// The type of the field picks the overload. Booleans are stored as integers and only 1 reads as
// true. Stamps take no fallback, so their keys are visited with two arguments.
struct Reader {
  void operator()(const std::string& key, int& field, int fallback) { field = Store::GetInt(key, fallback); }
  void operator()(const std::string& key, bool& field, bool fallback) {
    field = Store::GetInt(key, fallback) == 1;
  }
  void operator()(const std::string& key, float& field, float fallback) {
    field = Store::GetFloat(key, fallback);
  }
  void operator()(const std::string& key, std::string& stamp) { stamp = LoadStamp(key); }
};

// Takes the same arguments as Reader and ignores the fallbacks, which lets VisitSave run with
// either. An overload added to one is needed in the other as soon as VisitSave uses it.
struct Writer {
  void operator()(const std::string& key, int field, int) { Store::SetInt(key, field); }
  void operator()(const std::string& key, bool field, bool) { Store::SetInt(key, field); }
  void operator()(const std::string& key, float field, float) { Store::SetFloat(key, field); }
  void operator()(const std::string& key, const std::string& stamp) { Store::SetString(key, stamp); }
};

// With a count of 16, indexes 0 to 15 stay and -1 or 16 become the fallback. An empty list gives
// the fallback for every index.
void DefaultUnlessIndex(int& index, std::size_t count, int fallback) {
  if (index < 0 || index >= static_cast<int>(count)) index = fallback;
}

constexpr const char* kWaitingPrizesKey = "waitingPrizes";

// "type amount picture gun" for each prize, separated by ';'. A save from before the queue was kept has
// no key, and so no prize waiting.
std::string WritePrizes(const std::vector<WaitingPrize>& prizes) {
  std::string text;
  for (const WaitingPrize& prize : prizes) {
    // A BuyDiamond prize of 50 with picture 2 and no gun becomes "1 50 2 -1;". The type is written
    // as its number, so renumbering AwardType would change the meaning of stored prizes.
    text +=
        fmt::format("{} {} {} {};", static_cast<int>(prize.type), prize.amount, prize.picture, prize.gunId);
  }
  return text;
}

// The enum has gaps: the accepted numbers are 0 to 10, 14 and 17 to 19. An award added outside
// these ranges must be added here too, or its waiting prizes are dropped on load.
bool IsAwardType(int type) {
  constexpr AwardType kLast = AwardType::StrakeGunClips;
  return (type >= 0 && type <= static_cast<int>(AwardType::DoubleExp)) ||
         type == static_cast<int>(AwardType::None) ||
         (type >= static_cast<int>(AwardType::AKGunClips) && type <= static_cast<int>(kLast));
}

// What cannot be read, or names no award, is left out.
std::vector<WaitingPrize> ReadPrizes(const std::string& text) {
  constexpr int kMostPictures = 64;
  std::vector<WaitingPrize> prizes;
  std::istringstream entries(text);
  for (std::string entry; std::getline(entries, entry, ';');) {
    std::istringstream fields(entry);
    int type = 0;
    WaitingPrize prize;
    // The type is read as a plain integer and tested before the cast below, so a WaitingPrize
    // never carries a number without an enumerator. A bad entry is skipped alone, and those after
    // it are still read.
    if (!(fields >> type >> prize.amount >> prize.picture >> prize.gunId) || !IsAwardType(type)) continue;
    // A `gunId` of -1 passes because it stands for no gun.
    if (prize.amount < 0 || prize.picture < 0 || prize.picture >= kMostPictures || prize.gunId < -1) continue;
    prize.type = static_cast<AwardType>(type);
    prizes.push_back(prize);
  }
  return prizes;
}

}  // namespace

// One list of keys and defaults serves both directions: Reader fills the fields and Writer stores
// them, so a key added here is both saved and loaded. The order matters while loading, since the
// level must be read before the default life is looked up from it.
template <typename Keys>
void DataManager::VisitSave(Keys key) {
  SavePlayer& player = _savePlayers;
  key("PlayerLevel", player.level, 1);
  // Keys come out as "SaveGunI0Level", "SaveGunI0IsHave" and so on, numbered by position in the
  // list, so reordering the guns would hand their saved state to others. Without a save, gun 0 is
  // owned and equipped, and each gun keeps the level it already has.
  for (int i = 0; SaveGunProperty & gun : player.haveGuns) {
    const bool isStartingGun = i == 0;
    const std::string prefix = fmt::format("SaveGunI{}", i++);
    key(prefix + "Level", gun.gunLevel, gun.gunLevel);
    key(prefix + "IsHave", gun.isHave, isStartingGun);
    key(prefix + "isUse", gun.isUse, isStartingGun);
  }
  for (int i = 0; GunsChip & chips : mGunsClips) key(fmt::format("curGunClip{}", i++), chips.curGunClip, 0);
  for (int i = 0; int& skill : player.saveSkills) key(fmt::format("SaveSkillI{}", i++), skill, 0);
  for (int i = 0; int& drawn : taskIndex) key(fmt::format("taskIndexI{}", i++), drawn, -1);
  // The index advances in the last of the three keys, so a further key for the same task has to go
  // before that one.
  for (int i = 0; TaskMess & task : choiseTasks) {
    key(fmt::format("choiseTasksI{}", i), task.index, -1);
    key(fmt::format("choiseTasksIsFinish{}", i), task.isFinishi, false);
    key(fmt::format("choiseTasksIsGetAward{}", i++), task.isGetAward, false);
  }
  // While a gun is lent, `selectGunIs` is passed over and the player's own choice is saved or
  // loaded instead, so the loan does not end up in the save.
  key("SaveSelectGunIs", ownGunWhileLent ? *ownGunWhileLent : player.selectGunIs, 0);
  key("SaveSelectGunIs2", player.selectGunIs2, -1);

  const auto& hero = ConfigData::Instance().roleConfigData[curPlayerI];
  // During a load the level comes straight from the store and MendLoadedValues has not run yet, so
  // it goes through Nearest before it serves as an index.
  const auto life = static_cast<float>(hero[hero.Nearest(player.level)].life);
  key("blood", blood, life);
  key("CurHp", player.curHp, life);
  key("CurEp", player.curEp, 0.f);
  key("LastEp", player.lastEp, 0.f);
  key("GoldNum", goldNum, 0);
  key("DiamondNum", diamondNum, 0);
  key("isNeedGuide", isNeedGuide, InitData::self->isNeedGuide);
  key("disCountGunIndex", disCountGunIndex, 0);
  key("OnlineAwardCount", OnlineAwardCount, 1);
  key("getAawardCount", getAawardCount, 3);
  key("isShowRedPointTask", isShowRedPointTask, 0);
  key("isBuyExpDoubleBag", isBuyExpDoubleBag, false);
  key("SignDate", SignDate, 0);
  key("shareFacebook", shareFacebook, 0);
  key("guireStep", guireStep, 1);
  key("isShowNewEndlessLevelImg", isShowNewEndlessLevelImg, false);
  key("isShowNewSnipeLevelImg", isShowNewSnipeLevelImg, false);
  key("isShowNewAwardLevelImg", isShowNewAwardLevelImg, false);
  key("isShowGunRecomd1", isShowGunRecomd1, true);
  key("isShowGunRecomd2", isShowGunRecomd2, true);
  // The key differs from the field's name. Keys are what existing saves are found by, so renaming
  // one would make its stored value read as absent.
  key("FirstSignTime", lastSignTime);
  key("snipeLevelId", snipeLevelId, 1);
  key("BoxPanelWatchVideoDiaNum", BoxPanelWatchVideoDiaNum, 100);
  key("isShowPrase", isShowPrase, false);
  key("getDaliyFreeDiamond", getDaliyFreeDiamond, false);
  key("snipePlayCount", snipePlayCount, 1);
  key("snipCount", snipCount, 0);
  key("snipFreeDaliyCount", snipFreeDaliyCount, 3);
  key("lastSinptime", lastSinptime);
  key("isShowSevenSign", isShowSevenSign, 0);
  key("isHintDue", isHintDue, false);
}

// Everything is written first and flushed once at the end. `onSave` runs before the flush, so
// whatever it puts in the store goes out with the rest.
void DataManager::SetSaveData() {
  VisitSave(Writer());
  Store::SetString(kWaitingPrizesKey, WritePrizes(waitingPrizes));
  SetLastPlaySnipelevel();
  SetLastGetFreeGiftTime();
  if (onSave) onSave();
  Store::Flush();
}

// The mending has to follow the reading of the keys, since it corrects the fields they have just
// filled.
void DataManager::SetLoadData() {
  VisitSave(Reader());
  waitingPrizes = ReadPrizes(Store::GetString(kWaitingPrizesKey));
  MendLoadedValues();
  SetRecommendGun();
  GetLastPlaySnipelevel();
  GetLastGetFreeGiftTime();
}

// The values that are used as indexes.
void DataManager::MendLoadedValues() {
  const ConfigData& tables = ConfigData::Instance();
  SavePlayer& player = _savePlayers;
  player.level = tables.roleConfigData[curPlayerI].Nearest(player.level);
  for (SaveGunProperty& gun : player.haveGuns)
    gun.gunLevel = tables.gunConfigData[gun.gunId].Nearest(gun.gunLevel);
  // The first slot falls back to gun 0, so it always names one. The second falls back to -1, an
  // empty slot: with 16 guns, a stored 20 becomes 0 in the first and -1 in the second.
  DefaultUnlessIndex(player.selectGunIs, player.haveGuns.size(), 0);
  DefaultUnlessIndex(player.selectGunIs2, player.haveGuns.size(), -1);
  DefaultUnlessIndex(disCountGunIndex, reconmendGun.size(), 0);
  snipeLevelId = std::clamp(snipeLevelId, 1, maxSnipeLevelNum + 1);  // one more when the series is done
  goldNum = std::max(goldNum, 0);                                    // a purse is never in debt
  diamondNum = std::max(diamondNum, 0);
  snipePlayCount = tables.enemyConfigdata[0].Nearest(snipePlayCount);

  // A stored -1 fails the range test as well and simply becomes -1 again.
  for (int& drawn : taskIndex) DefaultUnlessIndex(drawn, myTaskMess.size(), -1);
  for (TaskMess& task : choiseTasks) {
    // The row template is not part of the save, so it is taken again from the pool by the task's
    // number. The search runs from the back: if two pool entries share a number, the later one is
    // used.
    const auto pooled =
        std::ranges::find(myTaskMess.rbegin(), myTaskMess.rend(), task.index, &TaskMess::index);
    // Setting -1 here also keeps the next line from dereferencing the end iterator; such a task
    // gets an empty template.
    if (pooled == myTaskMess.rend()) task.index = -1;
    task.taskObj = task.index == -1 ? engine::Template() : pooled->taskObj;
  }
}

// The fallback applies when the key is absent: the last chapter if every level is to be open,
// otherwise `lowest`. The clamp then covers stored values too. Unlocked chapters start at 0,
// passed ones at -1, for none passed.
int DataManager::LoadLevelIndex(const char* key, int lowest) const {
  const int fallback = InitData::self->isUnclockEveryLeve ? ChapterMaxNum : lowest;
  return std::clamp(Store::GetInt(key, fallback), lowest, ChapterMaxNum);
}

// Also refreshes the member that SetCutTimeTextShow compares with its chapter numbers.
int DataManager::GetUnclockLevelNum() {
  return saveUnclockChapterI = LoadLevelIndex("saveUnclockChapterI", 0);
}
// Writes the store alone; `saveUnclockChapterI` keeps its old value until GetUnclockLevelNum is
// called.
void DataManager::SetUnclockLevelNum(int index) { Store::SetInt("saveUnclockChapterI", index); }

int DataManager::GetPassLevelNum() { return savePassChapterI = LoadLevelIndex("savePassChapterI", -1); }
void DataManager::SetPassLevelNum(int index) { Store::SetInt("savePassChapterI", index); }

int DataManager::GetElectricTeach() { return Store::GetInt("electricTeach"); }
void DataManager::SetElectric() { Store::SetInt("electricTeach", 1); }

int DataManager::GetChapterOneCameraMOve() { return Store::GetInt("ChapterOneCameraMove"); }
void DataManager::SetChapterOneCameraMOve() { Store::SetInt("ChapterOneCameraMove", 1); }

// This pair and the similar ones below move a single stamp between its member and the store,
// without a flush. SetSaveData calls the setters of `lastPlaySnipelevel` and `lastGetFreeGiftTime`
// but not the others, so code that changes another stamp calls its setter itself, as
// ShowResidueTime does.
void DataManager::GetLastHourTime() { lastHourTime = LoadStamp("LastHoruTime"); }
void DataManager::SetLastHoruTime() const { Store::SetString("LastHoruTime", lastHourTime); }

void DataManager::GetLastTaskTime() { lastTaskTime = LoadStamp("lastTaskTime"); }
void DataManager::SetLastTaskTime() const { Store::SetString("lastTaskTime", lastTaskTime); }

void DataManager::GetLastOnlineTime() { lastOnlineTime = LoadStamp("lastOnlineTime"); }
void DataManager::SetLastOnlineTime() const { Store::SetString("lastOnlineTime", lastOnlineTime); }

void DataManager::GetLsaetInEndlessTime() { laetInEndlessTime = LoadStamp("laetInEndlessTime"); }
void DataManager::SetLaetInEndlessTime() const { Store::SetString("laetInEndlessTime", laetInEndlessTime); }

void DataManager::GetLastShowStorytime() { lastShowStorytime = LoadStamp("lastShowStorytime"); }
void DataManager::SetLastShowStorytime() const { Store::SetString("lastShowStorytime", lastShowStorytime); }

void DataManager::GetLastPlaySnipelevel() { lastPlaySnipelevel = LoadStamp("lastPlaySnipelevel"); }
void DataManager::SetLastPlaySnipelevel() const {
  Store::SetString("lastPlaySnipelevel", lastPlaySnipelevel);
}

void DataManager::GetLastGetFreeGiftTime() { lastGetFreeGiftTime = LoadStamp("lastGetFreeGiftTime"); }
void DataManager::SetLastGetFreeGiftTime() const {
  Store::SetString("lastGetFreeGiftTime", lastGetFreeGiftTime);
}

// The count and its stamp are loaded and stored as a pair, so that the count stays tied to the
// time it belongs to.
void DataManager::GetLastWatchVideoTime() {
  lastWatchVideocount = Store::GetInt("lastWatchVideocount");
  lastWatchVideoTime = LoadStamp("lastWatchVideoTime");
}

void DataManager::SetLastWatchVideoTime() const {
  Store::SetString("lastWatchVideoTime", lastWatchVideoTime);
  Store::SetInt("lastWatchVideocount", lastWatchVideocount);
}

}  // namespace data
