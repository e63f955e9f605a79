#include "sdk/offline/offline_publisher.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/store.h"
#include "engine/platform/device.h"
#include "engine/scene/template.h"
#include "sdk/java_classes.h"
#include "sdk/offline/offline_views.h"

namespace sdk {
namespace {

using engine::Clock;
using engine::Device;
using engine::Store;
using engine::Template;

constexpr const char* kCoolDownSeconds = "30";

// The rewarded videos played to the end on one day of the clock: the day's number and its count.
constexpr const char* kVideoDayKey = "offlineVideoDay";
constexpr const char* kVideoCountKey = "offlineVideoCount";

int Today() { return static_cast<int>(Clock::Now() / Clock::kTicksPerDay); }

// A clock put back to an earlier day still counts against the latest day counted: only a later day renews.
int CountedDay() { return std::max(Store::GetInt(kVideoDayKey, -1), Today()); }

int VideosToday() {
  return Store::GetInt(kVideoDayKey, -1) == CountedDay() ? Store::GetInt(kVideoCountKey) : 0;
}

void CountVideo() {
  const int count = VideosToday() + 1;
  Store::SetInt(kVideoDayKey, CountedDay());
  Store::SetInt(kVideoCountKey, count);
  Store::Flush();
}

// What needs the network, by Java method, and what the player is told instead.
constexpr std::pair<std::string_view, const char*> kNotices[] = {
    {"showActivityDialog", "Feedback is not available offline."},
    {"jumpToGP", "The store page is not available offline."},
    {"shareFBWithCallback", "Sharing is not available offline."},
    {"showMailDialog", "The mailbox is not available offline."},
    {"getAdPage", "Announcements are not available offline."},
};

constexpr std::pair<std::string_view, const char*> kTexts[] = {
    {"getNickName", "Guest"}, {"getUid", "offline"}, {"getChannelId", "9999999"}};

const char* Lookup(const auto& table, std::string_view method) {
  const auto* found = std::ranges::find(table, method, [](const auto& row) { return row.first; });
  return found == std::end(table) ? nullptr : found->second;
}

}  // namespace

// Without the rank class the ranking services answer at once that they have nothing.
bool OfflinePublisher::HasClass(const std::string& className) { return className != kRankClass; }

engine::JavaResult OfflinePublisher::CallStatic(const engine::JavaCall& call) {
  const auto text = [&](size_t index) { return std::get<std::string>(call.arguments.at(index)); };
  if (call.method == "ShowWithCallbackName") ShowVideo({std::get<int>(call.arguments.at(0)), text(1)});
  if (call.method == "shareFBWithCallback") Send({text(0), "OnResult", "0"});
  if (call.method == "exitGame") AskToExit();
  if (call.method == "GetPushDataJson") return ReadPromotions();
  if (const char* excuse = Lookup(kNotices, call.method)) Notify(excuse);
  if (const char* answer = Lookup(kTexts, call.method)) return answer;
  return call.fallback;
}

void OfflinePublisher::Poll() {
  if (!playing) return;
  const std::optional<AdPlayResultCode> result = card ? card->Advance() : AdPlayResultCode::未知;
  if (!result) return;
  if (card) card->object().DestroyNow();
  Device::SetSuspended(false);
  Answer(*std::exchange(playing, std::nullopt), *result);
}

void OfflinePublisher::ShowVideo(const Video& video) {
  if (IsOverDailyLimit(video)) return Answer(video, AdPlayResultCode::上限);
  if (scriptedAnswer) return Answer(video, *scriptedAnswer);
  if (playing) return Answer(video, AdPlayResultCode::其他广告播放中);
  card = Template::Load(VideoCard::kTemplate).Instantiate().Get<VideoCard>();
  playing = video;
  Device::SetSuspended(true);
}

bool OfflinePublisher::IsOverDailyLimit(const Video& video) const {
  return TypeAtPosition(video.position) == PushType::Video && VideosToday() >= videosADay;
}

void OfflinePublisher::Answer(const Video& video, AdPlayResultCode code) {
  if (code == AdPlayResultCode::成功 && TypeAtPosition(video.position) == PushType::Video) CountVideo();
  const auto* outcome = std::ranges::find(kAdOutcomes, code, &AdOutcome::code);
  std::string text = std::to_string(static_cast<int>(TypeAtPosition(video.position)));
  if (code == AdPlayResultCode::CD) text = text + "_" + kCoolDownSeconds;
  Send({video.receiver, outcome == std::end(kAdOutcomes) ? "OnFail" : outcome->method, text});
}

void OfflinePublisher::Notify(const std::string& text) {
  if (notice) notice->object().Destroy();
  notice = Template::Load(OfflineNotice::kTemplate).Instantiate().Get<OfflineNotice>();
  notice->label->text = text;
}

// Only the prompt's own button quits. A request while it is up, such as the back key that dismisses it,
// changes nothing.
void OfflinePublisher::AskToExit() {
  if (!exitPrompt) exitPrompt = Template::Load(ExitPrompt::kTemplate).Instantiate().Get<ExitPrompt>();
}

std::string OfflinePublisher::ReadPromotions() const {
  std::ostringstream text;
  text << std::ifstream(promotions).rdbuf();
  return text.str();
}

}  // namespace sdk
