#include "content/boot/screens_ahead.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/guns/gun_property.h"
#include "content/effects/particles.h"
#include "data/data_manager.h"
#include "engine/audio/speaker.h"
#include "engine/core/service.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas_renderer.h"
#include "framework/panels/ui_type.h"
#include "framework/sound_manager.h"

namespace content {
namespace {

using framework::EnumUIType;
using framework::SoundManager;

constexpr EnumUIType kMenuScreens[] = {EnumUIType::PanelMain,
                                       EnumUIType::Top,
                                       EnumUIType::ChoiceLevelPanel,
                                       EnumUIType::GunStorePagePanel,
                                       EnumUIType::TaskPanel,
                                       EnumUIType::BoxPanel,
                                       EnumUIType::TurntablePanel,
                                       EnumUIType::RoleupgradePanel,
                                       EnumUIType::GoldAndDiamondShopPanel,
                                       EnumUIType::SevenDaySignInPagePanel,
                                       EnumUIType::GunUpgradePanel,
                                       EnumUIType::GunSkinPanel,
                                       EnumUIType::TrueGunColumnPagePanel,
                                       EnumUIType::SelectGunPanel,
                                       EnumUIType::AwardPagePanel,
                                       EnumUIType::GoldLackPagePanel,
                                       EnumUIType::FirstPagePanel,
                                       EnumUIType::UpdratePanel,
                                       EnumUIType::UIGridePanel,
                                       EnumUIType::TextPanel,
                                       EnumUIType::PanelTutorial};

constexpr EnumUIType kBattleScreens[] = {EnumUIType::GamePanel, EnumUIType::GuidePanel, EnumUIType::WinPanel,
                                         EnumUIType::LostPanel, EnumUIType::RelivePanel};

// The story's pictures fill the screen, each in one level only, and fade in, so decoding one there
// costs less than holding all of them in every battle.
const std::vector<std::string> kNotAhead = {"StoryPage"};

// The set of screens that is ready or on its way.
struct Readied {
  std::span<const EnumUIType> screens;
};

// What was kept for the screens before is let go, so that only one set at a time holds memory.
void Ready(std::span<const EnumUIType> screens) {
  std::span<const EnumUIType>& readied = engine::Service<Readied>().screens;
  if (readied.data() == screens.data()) return;
  readied = screens;
  engine::ForgetWarmCanvas();
  for (const EnumUIType type : screens) {
    const engine::Template screen =
        engine::Template::Find(framework::UIPathDefines::GetPrefabPathByType(type));
    if (screen) engine::WarmUpCanvas(screen, kNotAhead);
  }
}

// Sounds that the screens play at a press, and a battle in its first seconds, whose first play would
// otherwise decode them in a frame that is seen. Each is a clip of the sound service, or a list of them.
// Decoded they take room, 4 bytes a sample: those heard later, or seldom, are left to their first play.
using ClipList = const SoundManager::Clips SoundManager::*;
using OneClip = const SoundManager::Clip SoundManager::*;

constexpr framework::UiSound kMenuSounds[] = {framework::UiSound::kPlay,    framework::UiSound::kButton,
                                              framework::UiSound::kBack,    framework::UiSound::kBuy,
                                              framework::UiSound::kUpgrade, framework::UiSound::kStar};

constexpr ClipList kBattleSoundLists[] = {&SoundManager::gameStartAc, &SoundManager::headShootAudioClip,
                                          &SoundManager::normalEnemyDead, &SoundManager::enemyBornAudioClip};
constexpr OneClip kBattleSounds[] = {&SoundManager::playerHurtAudioClip, &SoundManager::playerHurtAc,
                                     &SoundManager::dryFireClip, &SoundManager::oilBoxDeadAudioClip};
// Shots on the enemies, who are mostly flesh and sometimes helmets.
constexpr const char* kHitSounds[] = {"hit_flesh", "hit_helmet"};

void ReadyMenuSounds() {
  const SoundManager* sounds = SoundManager::self.Get();
  if (!sounds) return;
  engine::Speaker::Ready(sounds->ClickStartGame);
  for (const framework::UiSound sound : kMenuSounds)
    engine::Speaker::Ready(sounds->uiBtnAudioClip.at(static_cast<size_t>(sound)));
}

void ReadyBattleSounds() {
  const SoundManager* sounds = SoundManager::self.Get();
  if (!sounds) return;
  for (const ClipList list : kBattleSoundLists) {
    for (const engine::AudioClip& clip : sounds->*list) engine::Speaker::Ready(clip);
  }
  for (const OneClip clip : kBattleSounds) engine::Speaker::Ready(sounds->*clip);
  if (battle::IsLevelKind(battle::ChapterType::Boss关卡)) engine::Speaker::Ready(sounds->bossWarningClip);
  for (const char* hit : kHitSounds) engine::Speaker::Ready(effects::LoadSound(hit));
}

// The guns that the battle may put in the player's hands, as the player takes them: the plane's in a plane
// level, else those in the two slots. Their models are read now, and readied behind the loading panel, and
// their sounds decoded.
void ReadyGunsInHand() {
  const std::vector<engine::Template>& guns = battle::GameManager::instance->playerGunPre;
  const data::SavePlayer& player = data::PlayerState()._savePlayers;
  const bool isFlying = battle::IsLevelKind(battle::ChapterType::飞机关卡);
  for (const int id : isFlying ? std::vector{static_cast<int>(guns.size()) - 1}
                               : std::vector{player.selectGunIs, player.selectGunIs2}) {
    if (id < 0 || id >= static_cast<int>(guns.size())) continue;
    guns[id].Inspect([](engine::Object& gun) {
      for (const auto& property : gun.GetAllInChildren<battle::GunProperty>(engine::Among::kAll)) {
        for (const engine::AudioClip* clip :
             {&property->shootAudioClip, &property->pullGunAudioClip, &property->refreshBulletAudioClip,
              &property->shootReadyAudioClip, &property->hideGunAudioClip}) {
          engine::Speaker::Ready(*clip);
        }
      }
    });
  }
}

class MenusAhead : public engine::Component {
  void OnStart() override { Start(AfterTheFirstFrame()); }

  // The panel's first frame, which shows it, is drawn after the first step.
  static engine::Routine AfterTheFirstFrame() {
    co_await engine::NextStep();
    ReadyMenuScreens();
  }
};

}  // namespace

void ReadyMenuScreens() {
  Ready(kMenuScreens);
  ReadyMenuSounds();
}

void ReadyBattleScreens() {
  Ready(kBattleScreens);
  ReadyGunsInHand();
  ReadyBattleSounds();
}

void AddMenusAhead(engine::Object& scene) { scene.AddChild("MenusAhead").Add<MenusAhead>(); }

}  // namespace content
