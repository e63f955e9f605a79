// The picture and the few words with which some levels open. The battle waits while they fade in and out.
#pragma once

#include <array>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/story/held_pause.h"

namespace hud {

class StoryPage : public engine::Component {
 public:
  static constexpr std::array kLevels{3, 6, 9};  // that open with `story1`, `story2` and `story3`

  engine::Ref<engine::Image> BGImg;
  engine::Ref<engine::Image> story1, story2, story3;  // hidden and clear
  engine::Ref<engine::Text> storyText;
  std::array<std::string, kLevels.size()> storyStrs;

  void ShowStory(engine::Ref<engine::Image> picture, std::string text);
  void ShowStoryText(std::string text);

 private:
  void OnEnable() override;
  engine::Routine FadeInAndOut(engine::Ref<engine::Image> picture);

  HeldPause pause;
};

}  // namespace hud
