#include "sdk/offline/offline_views.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"

namespace sdk {
namespace {

using engine::Time;

constexpr int kVideoSteps = VideoCard::kSeconds * Time::kStepsPerSecond;
constexpr float kNoticeSeconds = 2.5f;

}  // namespace

void VideoCard::OnCreate() {
  object().KeepAcrossScenes();
  ShowProgress();
}

std::optional<AdPlayResultCode> VideoCard::Advance() {
  // Tested before the step is counted, so a skip on the very last step is still a skip and earns
  // no success.
  if (isSkipped || engine::Input::KeyPressed(engine::Key::kBack)) return AdPlayResultCode::跳过;
  if (++stepsPlayed >= kVideoSteps) return AdPlayResultCode::成功;
  ShowProgress();
  return std::nullopt;
}

void VideoCard::ShowProgress() const {
  // Whole-number division makes this read 3 through the first second and 1 through the last; the
  // card ends before it would show 0.
  secondsText->text = std::to_string(kSeconds - stepsPlayed / Time::kStepsPerSecond);
  progressImg->fillAmount = static_cast<float>(stepsPlayed) / kVideoSteps;
}

void ExitPrompt::OnUpdate() {
  if (engine::Input::KeyPressed(engine::Key::kBack)) object().Destroy();
}

engine::Routine OfflineNotice::Linger() {
  co_await engine::RealSeconds(kNoticeSeconds);
  object().Destroy();
}

}  // namespace sdk
