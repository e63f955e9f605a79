// The player's state: his progress, the choices of this run, and the fields through which screens hand
// things to each other. Others change the fields directly and call `SetSaveData` for what must be kept.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/player_records.h"
#include "data/stamp.h"
#include "data/teach_step.h"
#include "engine/ui/text.h"
#include "framework/panels/ui_type.h"
#include "framework/pools/pool.h"
#include "sdk/ad_result.h"

namespace data {

class DataManager : public engine::Component {
 public:
  using SavePlayer = data::SavePlayer;
  using SaveGunProperty = data::SaveGunProperty;
  using GunsChip = data::GunsChip;
  using ReconmendGuns = data::ReconmendGuns;
  using Action = std::function<void()>;

  static inline engine::Ref<DataManager> Instance;

  // ---- Content, set by the boot scene
  int curPlayerI = 0;  // hero id
  int ChapterMaxNum = 51;
  int maxLevel = 15;  // role level
  int awardLevelId = 0, snipeId = 0, maxSnipeLevelNum = 0;
  int demoGunRecomd1 = 0, demoGunRecomd2 = 0;  // the levels that lend a gun
  int headKillScor = 0;
  float Liudan_DamageRadiums = 10;   // a grenade's blast
  std::vector<TaskMess> myTaskMess;  // the pool
  std::vector<ReconmendGuns> reconmendGun;
  std::vector<PayConfig> PayConfigItems;
  engine::Template tipObj;

  // ---- Stored by `SetSaveData`
  SavePlayer _savePlayers;
  int goldNum = 0, diamondNum = 0;
  float blood = 0;
  std::vector<GunsChip> mGunsClips;
  std::vector<TaskMess> choiseTasks;  // the day's
  std::vector<int> taskIndex;         // pool positions already drawn
  bool isNeedGuide = false;
  int guireStep = 1;
  int disCountGunIndex = 0;                   // into `reconmendGun`
  int OnlineAwardCount = 0;                   // the number of the next online gift
  int getAawardCount = 0;                     // spins left on the wheel
  int snipCount = 0, snipFreeDaliyCount = 0;  // the spin board's progress and free spins
  int SignDate = 0;
  int isShowSevenSign = 0;  // 2 after the seventh day
  int snipeLevelId = 0;     // the next of the sniper series, from 1
  int snipePlayCount = 0;   // also the enemy level there
  int shareFacebook = 0, isShowRedPointTask = 0, BoxPanelWatchVideoDiaNum = 0;
  bool isBuyExpDoubleBag = false, isShowPrase = false, getDaliyFreeDiamond = false;
  bool isShowNewEndlessLevelImg = false, isShowNewSnipeLevelImg = false, isShowNewAwardLevelImg = false;
  bool isShowGunRecomd1 = false, isShowGunRecomd2 = false;  // the lent guns are still on offer
  bool isHintDue = false;  // a menus' hint was taken back, and shows again with its screen
  std::string lastSignTime, lastSinptime, lastPlaySnipelevel, lastGetFreeGiftTime;
  std::vector<WaitingPrize> waitingPrizes;  // for the award pop-up, the first shown next

  // ---- Stored by operations of their own
  int saveUnclockChapterI = 0;  // the highest unlocked level
  int savePassChapterI = 0;     // the highest passed level; -1 for none
  std::string lastHourTime, lastTaskTime, lastOnlineTime, laetInEndlessTime, lastShowStorytime;
  std::string lastWatchVideoTime;
  int lastWatchVideocount = 0;  // relive videos since that stamp

  // ---- This run
  bool isGarbagePhone = false;
  std::vector<framework::EnumUIType> uiPanels;  // the history, oldest first
  int curSelectChapterI = 0;
  int awardgoldNum = 0, awarddiamondNum = 0, awardExp = 0, awardClips = 0;  // the chosen level's rewards
  int curGunClipId = 0, curPageNum = 0;
  int awardExpDouble = 0;
  int HeadKillNum = 0, nomoreKillNum = 0, score = 0;
  int boci = 1;         // the wave number that the in-battle screen starts from
  int selectGunid = 0;  // the gun that the store opens on
  int watchVideoTurnTableNum = 5;
  ItemIdEnum myItem{};
  bool isNext = false;  // the player has done what the tutorial asked
  bool isClick = true, isShopClick = true, isShowExpup = true;
  bool openReliveCutTime = false, UpgradeToGunStore = false;
  bool isShowAwardlevelGuird = false, isGoldLack = false, isCanOpenVipBox = false;
  bool isShowTurnTableRedPoint = false;
  bool isChangeReconMendeGun = false;  // some gun on offer is not owned yet
  float onLineTime = 180;              // seconds to the online gift
  bool isStartCut = true;              // that countdown runs
  std::string onLineTimeStr;

  // While a level lends a gun: the player's own first slot, which is what the save gets.
  std::optional<int> ownGunWhileLent;

  // ---- Hand-offs
  AwardType awardtype = AwardType::BuyGold;
  int awardNum = 0;
  int gunsp = 0;  // the pop-up's picture
  engine::Sprite gunSkin;
  int ADPos = 0;  // the video position of the open screen
  bool isLookSuccess = false;
  sdk::AdPlayResultCode adResoutType = sdk::AdPlayResultCode::成功;

  // ---- Filled in by the floors above
  Action onDiscountHourOver;             // tells the level choice, if that is open
  Action onSave;                         // writes more keys into every save
  engine::Ref<framework::Pool> tipPool;  // the game manager's pool of tips

  // ---- The save
  void SetSaveData();
  void SetLoadData();
  void SetRecommendGun();

  // A setter writes its key without a flush; these two leave the field as it is.
  int GetUnclockLevelNum();
  static void SetUnclockLevelNum(int index);
  int GetPassLevelNum();
  static void SetPassLevelNum(int index);
  static int GetElectricTeach();
  static void SetElectric();
  static int GetChapterOneCameraMOve();
  static void SetChapterOneCameraMOve();

  void GetLastHourTime();
  void SetLastHoruTime() const;
  void GetLastTaskTime();
  void SetLastTaskTime() const;
  void GetLastOnlineTime();
  void SetLastOnlineTime() const;
  void GetLsaetInEndlessTime();
  void SetLaetInEndlessTime() const;
  void GetLastShowStorytime();
  void SetLastShowStorytime() const;
  void GetLastPlaySnipelevel();
  void SetLastPlaySnipelevel() const;
  void GetLastGetFreeGiftTime();
  void SetLastGetFreeGiftTime() const;
  void GetLastWatchVideoTime();
  void SetLastWatchVideoTime() const;

  // ---- The clock
  void SetOnlineTime();
  void SetReconMend();
  static bool JudgeTimeIsMoreOneDay(const std::string& lastTime);
  static bool JudgeTimeIsMoreOneHour(const std::string& lastTime, float hour);

  // Whether `time` ticks have passed; until then the rest shows in `TimeText` and in the texts of the level
  // entries that are unlocked.
  using Label = engine::Ref<engine::Text>;
  bool JudgeTimeIsMoreMinit(const std::string& lastTime, Ticks time, Label TimeText, bool isShowTimeout,
                            Label TimeText2 = {}, Label TimeText3 = {}, Label TimeText4 = {},
                            Label TimeText5 = {}) const;
  void SetCutTimeTextShow(Label mText, Label curText, int id) const;
  void ShowResidueTime(Label text);  // the discount hour
  void ShowResidueTime();            // the wheel's badge

  // ---- Videos, the tutorial and the shop. Screens ask for videos through `WatchVideo` (hand_offs.h).
  bool OnVideoGiftPackgeClick(int pos, Action callback, Action failueAct);
  void OpenScreenAdvertisement(int /*pos*/, const Action& /*callback*/) {}  // none is shown
  void ShowVideoTip(const std::string& /*content*/, engine::Object* /*parent*/) {}
  static void OpenGuide(const TeachStep& teachStep);
  static void ClossGuide();
  int ReturnGetShopNum(ItemIdEnum type) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  // Names every key of the whole save, with its field and its default, to a reader or a writer.
  template <typename Keys>
  void VisitSave(Keys keys);
  void MendLoadedValues();
  int LoadLevelIndex(const char* key, int lowest) const;

  Ticks lastAwardTimeNum = 0;
};

inline DataManager& PlayerState() { return *DataManager::Instance; }

}  // namespace data
