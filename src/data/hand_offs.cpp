/*
 * Moves the player between panels and hands results over through the shared player state. The
 * panel history there works as a stack: opening pushes, going back removes the last entry and
 * reopens the one beneath. Awards travel as fields set before their pop-up opens, and video
 * answers come back through callbacks tied to the asking screen.
 */
#include "data/hand_offs.h"

#include <algorithm>

#include "data/data_manager.h"
#include "framework/panels/ui_manager.h"
#include "framework/widgets/tip_text.h"

namespace data {

using namespace engine;
using framework::EnumUIType;

EnumUIType LastPanel() {
  const auto& history = PlayerState().uiPanels;
  return history.empty() ? EnumUIType::None : history.back();
}

void OpenAndRemember(EnumUIType panel) {
  framework::OpenUI(panel);
  PlayerState().uiPanels.push_back(panel);
}

void CloseAndForget(EnumUIType panel) {
  framework::CloseUI(panel);
  auto& history = PlayerState().uiPanels;
  if (const auto entry = std::ranges::find(history, panel); entry != history.end()) history.erase(entry);
}

void GoBack() {
  CloseAndForget(LastPanel());
  // With history A, B this closes B and opens A. A is still in the history, so it is opened
  // without being appended again.
  framework::OpenUI(LastPanel());
}

void GiveAward(AwardType type, int amount, int picture) {
  DataManager& state = PlayerState();
  // The pop-up takes its award from these fields, so they must be set before it opens.
  state.awardtype = type;
  state.awardNum = amount;
  state.gunsp = picture;
  OpenAndRemember(EnumUIType::AwardPagePanel);
}

void WatchVideo(Component& screen, std::function<void()> onWatched, std::function<void()> onFailure) {
  WatchVideoAt(PlayerState().ADPos, screen, std::move(onWatched), std::move(onFailure));
}

void WatchVideoAt(int position, Component& screen, std::function<void()> onWatched,
                  std::function<void()> onFailure) {
  // The answer may come after this call has returned, so the callbacks hold copies and test this
  // reference first. `onWatched` is called untested and must not be empty; `onFailure` may be.
  const Ref<Component> asker = screen;
  const auto watched = [=] {
    if (asker) onWatched();
  };
  const auto failed = [=] {
    if (!asker) return;
    const bool atLimit = PlayerState().adResoutType == sdk::AdPlayResultCode::上限;
    ShowTip(asker->object(),
            atLimit ? "Video has reached its limit. Come back tomorrow!" : "Video failed to load!");
    if (onFailure) onFailure();
  };
  PlayerState().OnVideoGiftPackgeClick(position, watched, failed);
}

Object& ShowTip(Object& screen, const std::string& text) {
  Object& bubble = PlayerState().tipPool->SetSpawn(PlayerState().tipObj, kZero, kNoRotation, &screen);
  bubble.SetLocalPose({0, 160, 0}, kNoRotation, kOne);
  Ref(bubble.Get<framework::TipText>())->tip->text = text;
  return bubble;
}

}  // namespace data
