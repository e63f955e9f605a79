/*
 * Shows a picture and typed text when the current chapter is listed in kLevels. ShowStory holds
 * the pause and starts two routines side by side: one types the words, the other fades the picture
 * and ends by hiding it and releasing the pause.
 */
#include "hud/story/story_page.h"

#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "framework/widgets/typed_text.h"

namespace hud {

using namespace engine;

namespace {

constexpr float kSecondsPerLetter = 0.015f;
constexpr float kFadeSeconds = 3.5f;

}  // namespace

void StoryPage::OnEnable() {
  const std::array pictures{story1, story2, story3};
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    // Chapter 6 matches index 1 and so shows story2 with storyStrs[1]. For a chapter outside the
    // list no pause is held.
    if (kLevels[i] == data::PlayerState().curSelectChapterI) ShowStory(pictures[i], storyStrs[i]);
  }
}

void StoryPage::ShowStory(Ref<Image> picture, std::string text) {
  pause.Hold();
  picture->object().SetActive(true);
  ShowStoryText(std::move(text));
  Start(FadeInAndOut(picture));
}

void StoryPage::ShowStoryText(std::string text) {
  Start(framework::TypeText(storyText, std::move(text), kSecondsPerLetter));
}

Routine StoryPage::FadeInAndOut(Ref<Image> picture) {
  Tween::Fade(*picture, 1, kFadeSeconds).Unscaled();
  // Waits out the fade above; with the second wait the pause lasts 7 seconds.
  co_await RealSeconds(kFadeSeconds);

  // Slowly at first, which leaves time to read.
  Tween::Fade(*storyText, 0, kFadeSeconds).With(Ease::kInCirc).Unscaled();
  Tween::Fade(*picture, 0, kFadeSeconds).With(Ease::kInCirc).Unscaled();
  co_await RealSeconds(kFadeSeconds);

  picture->object().SetActive(false);
  BGImg->object().SetActive(false);
  pause.Release();
}

}  // namespace hud
