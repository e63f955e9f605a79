// The hero's speech board. It types lines one after another, each for a fixed real time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "hud/story/held_pause.h"

namespace hud {

class TalkItem;

class TalkMessage : public engine::Component {
 public:
  using Lines = std::vector<std::string>;

  engine::Ref<engine::Text> talkMes;
  engine::Ref<engine::Object> arrows;
  float TalkCD = 0;  // seconds that a line stays

  void SetTalkString(const TalkItem& item);  // the battle waits until the last line is over
  void SetelectricTips(Lines lines);         // the battle goes on
  void NextTalk();
  void Showtalk();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Begin(Lines lines, float firstLineSeconds);

  Lines curtalks;
  std::size_t talkIndex = 0;
  float curTalkCD = 0;
  bool isStart = false;
  HeldPause pause;
};

}  // namespace hud
