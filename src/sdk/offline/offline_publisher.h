// Takes the place of the publisher's Java side on the desktop, so that every reward can be earned with no
// network. Logs and reports are dropped: nothing leaves the machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/java.h"
#include "engine/scene/ref.h"
#include "sdk/ad_result.h"

namespace sdk {

class ExitPrompt;
class OfflineNotice;
class VideoCard;

class OfflinePublisher : public engine::JavaSide {
 public:
  // The promotion list is the JSON in `promotionFile`, and empty when there is no such file.
  explicit OfflinePublisher(std::filesystem::path promotionFile = {})
      : promotions(std::move(promotionFile)) {}

  // For scripted runs: later videos show no card and answer `code`. With no code the card shows again.
  void AnswerVideosWith(std::optional<AdPlayResultCode> code) { scriptedAnswer = code; }
  std::optional<AdPlayResultCode> ScriptedAnswer() const { return scriptedAnswer; }

  bool HasClass(const std::string& className) override;
  engine::JavaResult CallStatic(const engine::JavaCall& call) override;
  engine::JavaObject StaticField(const std::string&, const std::string&) override { return {}; }
  void Poll() override;

 private:
  struct Video {
    int position = 0;
    std::string receiver;
  };

  void ShowVideo(const Video& video);
  void Answer(const Video& video, AdPlayResultCode code);
  void Notify(const std::string& text);
  void AskToExit();
  std::string ReadPromotions() const;

  std::filesystem::path promotions;
  std::optional<AdPlayResultCode> scriptedAnswer;
  std::optional<Video> playing;
  engine::Ref<VideoCard> card;
  engine::Ref<OfflineNotice> notice;
  engine::Ref<ExitPrompt> exitPrompt;
};

}  // namespace sdk
