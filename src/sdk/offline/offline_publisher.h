// Takes the place of the publisher's Java side on the desktop, so that every reward can be earned with no
// network. Logs and reports are dropped: nothing leaves the machine. As a publisher's SDK does, it plays only
// so many rewarded videos a day, by the game's clock, and answers the daily limit after that; the count is
// stored with the game's save, so that starting the game again does not renew it.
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
  static constexpr int kVideosADay = 10;

  // The promotion list is the JSON in `promotionFile`, and empty when there is no such file.
  explicit OfflinePublisher(std::filesystem::path promotionFile = {}, int videosADay = kVideosADay)
      : promotions(std::move(promotionFile)), videosADay(videosADay) {}

  // For scripted runs: later videos show no card and answer `code`. With no code the card shows again.
  // A scripted success counts towards the day's videos as a watched one does.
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
  bool IsOverDailyLimit(const Video& video) const;
  void Notify(const std::string& text);
  void AskToExit();
  std::string ReadPromotions() const;

  std::filesystem::path promotions;
  int videosADay;
  std::optional<AdPlayResultCode> scriptedAnswer;
  std::optional<Video> playing;
  engine::Ref<VideoCard> card;
  engine::Ref<OfflineNotice> notice;
  engine::Ref<ExitPrompt> exitPrompt;
};

}  // namespace sdk
