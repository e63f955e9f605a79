// A hint in the first battles: it stops the game and points at one control until that is used.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "hud/story/held_pause.h"

namespace hud {

struct Guidefiger;

class GuidePanel : public engine::Component {
 public:
  static inline engine::Ref<GuidePanel> Instance;  // from the battle's first hint on

  engine::Ref<engine::Object> figer;
  engine::Ref<engine::Text> talkMes;
  engine::Ref<engine::Object> DragObj;  // takes the swipe of the aiming hint

  void Open();
  void ShowSwipe(const Guidefiger& hint);
  void PointAt(const Guidefiger& hint);

  // Ends the hint, if one shows.
  void SetGuidePanelInit();
  void SetDrag();

  void SetTalk(std::string text) { curtalks = std::move(text); }
  void Showtalk();

 private:
  void OnCreate() override { Instance = this; }

  std::string curtalks;
  HeldPause pause;
};

}  // namespace hud
