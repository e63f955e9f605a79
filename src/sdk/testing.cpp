/*
 * Builds a column of buttons when the screen is created, each tied to one SDK call. AddButton
 * counts the buttons, and the column is sized from that count once they are all in place.
 * Promotion data needs two steps: one button fetches the list and keeps a random game from it, and
 * another clicks the game that was kept.
 */
#include "sdk/testing.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/sdk_manager.h"
#include "sdk/user.h"
#include "sdk/zarv_sdk.h"

namespace sdk {
namespace {

constexpr int kFarthestPosition = 5;

// For a cooldown, `seconds` is the time left before the next advertisement.
void LogVideoResult(bool ok, PushType type, AdPlayResultCode code, int seconds) {
  if (ok) {
    Testing::PrintLog(ToString(type) + " 播放成功");  // played
  } else if (code == AdPlayResultCode::CD) {
    Testing::PrintLog(fmt::format("当前广告处于CD中，还剩余时间:{}", seconds));  // cooling down, time left
  } else {
    Testing::PrintLog(ToString(type) + " 播放失败 原因:" + ToString(code));  // play failed, reason
  }
}

}  // namespace

void Testing::OnCreate() {
  // This has an effect only if the SDK has not been started yet. Its callback gets no level query,
  // so it answers -1 for the game level.
  ZarvSDK::Init(std::make_shared<SDKCallbackImpl>());
  AddAccountButtons();
  AddPromotionButtons();
  AddVideoButtons();
  AddButton("发送日志", SDKManager::SetLog);  // send logs
  // This must follow the last AddButton. The 6 account, 2 promotion, 10 video and 1 log buttons
  // make 19, which gives a height of 1900.
  rlButtons->SetSize({rlButtons->Size().x, kRowHeight * static_cast<float>(totalButton)});
  PrintLog("Right");
}

void Testing::AddAccountButtons() {
  AddButton("获取昵称", [] { PrintLog("昵称:" + ZarvSDK::user().getNickName()); });    // get nick name
  AddButton("获取渠道", [] { PrintLog("渠道:" + ZarvSDK::user().getChannelId()); });   // get channel
  AddButton("获取UID", [] { PrintLog("UID:" + ZarvSDK::user().getUid()); });           // get user id
  AddButton("显示公告", [] { ZarvSDK::user().getAdPage(); });                          // show notice
  AddButton("显示邮箱", [] { ZarvSDK::user().showMailDialog(); });                     // show mailbox
  AddButton("发送GP统计", [] { ZarvSDK::SendGPLog("category", "action", "label"); });  // send statistics
}

void Testing::AddPromotionButtons() {
  // The click handlers run after this method has returned, so they hold a Ref to the screen.
  const engine::Ref self(this);
  AddButton("获取原生广告数据", [self] {  // get promotion data
    ZarvSDK::GetGamePromotionData(false, 1,
                                  [self](const GameShowList& list) { self->OnPromotionData(list); });
  });
  AddButton("测试点击原生广告", [self] { self->ClickPromotion(); });  // test promotion click
}

void Testing::AddVideoButtons() {
  for (int position = -kFarthestPosition; position <= kFarthestPosition; ++position) {
    // Positions run from -5 to 5 without 0, which makes ten buttons.
    if (position == 0) continue;
    // The position is captured by value, because the loop variable is gone by the time of a click.
    AddButton(fmt::format("播放视频/视频{}", position),  // play video
              [position] { ZarvSDK::ShowAdAndVideo(position, LogVideoResult); });
  }
}

void Testing::AddButton(const std::string& btnTitle, std::function<void()> onClick) {
  ++totalButton;
  engine::Object& button = btnTemplate.Instantiate(&rlButtons->object());
  button.name = btnTitle;
  button.Get<engine::Button>()->onClick = std::move(onClick);
  button.GetInChildren<engine::Text>()->text = btnTitle;
}

void Testing::PrintLog(const std::string& messgae) { SDKManager::PrintLog(messgae); }

void Testing::OnPromotionData(const GameShowList& list) {
  // A null or empty list leaves the previously kept game in place, and the pick below needs at
  // least one entry.
  if (!list || list->empty()) return PrintLog("没有获取到原生广告数据");  // no promotion data received
  for (const GameShowData& game : *list) PrintLog(fmt::format("{}=>{}", game.id, game.packageName));
  // The choice is stored by value, so it does not depend on the list staying alive.
  mDisplayPushData = engine::Random::Pick(*list);
  ZarvSDK::SendGamePromotionLog(1, mDisplayPushData->id);
}

void Testing::ClickPromotion() const {
  if (!mDisplayPushData) return PrintLog("没有原生广告数据");  // no promotion data
  mDisplayPushData->clickEvt(1);
}

}  // namespace sdk
