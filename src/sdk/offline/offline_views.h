// What the offline publisher puts on the screen.
#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ad_result.h"

namespace sdk {

// Shown in place of a video. The game is suspended beneath it, so the publisher drives it, not the step.
class VideoCard : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Sdk/VideoCard";
  static constexpr int kSeconds = 3;

  engine::Ref<engine::Text> secondsText;
  engine::Ref<engine::Image> progressImg;

  void Skip() { isSkipped = true; }

  // Plays one step's worth, and tells how it ended once it has. The back key skips.
  std::optional<AdPlayResultCode> Advance();

 private:
  void OnCreate() override;
  void ShowProgress() const;

  int stepsPlayed = 0;
  bool isSkipped = false;
};

// Asks whether to close the game, as a phone's exit flow does. The back key dismisses it, as it would a
// phone's dialog.
class ExitPrompt : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Sdk/ExitPrompt";

 private:
  void OnUpdate() override;
};

// A line of text that goes away by itself.
class OfflineNotice : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Sdk/Notice";

  engine::Ref<engine::Text> label;

 private:
  void OnCreate() override { Start(Linger()); }
  engine::Routine Linger();
};

}  // namespace sdk
