/*
 * Passes advertisement and promotion requests to the Java class, and turns its answers into C++
 * values. The promotion list comes back as the return value of the Java call, so its handler runs
 * before GetGamePromotionData returns. An advertisement answers later, through a receiver object
 * made for that one request and found by its name.
 */
#include "sdk/push.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/scene/object.h"
#include "sdk/java_classes.h"
#include "sdk/parsing.h"
#include "sdk/receivers/request_receivers.h"
#include "sdk/trace.h"
#include "sdk/zarv_sdk.h"

namespace sdk {
namespace {

using engine::Clock;

// A name is the time of its request, moved on a tick where two would be the same.
struct ReceiverNames {
  Clock::Ticks last = 0;

  std::string Next() {
    // If `last` is 100 and the clock still reads 100, the name ends in 101. Names keep growing
    // even when the clock steps back.
    last = std::max(Clock::Now(), last + 1);
    return fmt::format("AdCallback_{}", last);
  }
};

GameShowData ReadEntry(int id, const Json& json) {
  const auto text = [&](const char* key) { return AsText(Member(json, key)); };
  GameShowData entry{.id = id,
                     .title = text("title"),
                     .icon = text("icon"),
                     .description = text("description"),
                     .downloadUrl = text("download_link"),
                     .img = text("img"),
                     .banner = text("banner"),
                     .packageName = text("url_scheme"),
                     .isHorizontal = ParseInt(text("screen")) == 1};
  // The handler captures a copy taken while `clickEvt` is still empty, so the entry does not
  // contain itself.
  entry.clickEvt = [entry](int position) { ZarvSDK::CallPushEvent(entry, position); };
  return entry;
}

}  // namespace

void Push::Init() { _mJava = Bind(kAdClass); }

const engine::JavaClass& Push::Bound() {
  if (!_mJava) Init();
  return _mJava;
}

void Push::ShowAdAndVideo(int position, AdResultHandler callback) {
  Trace("ShowAdAndVideo>>>{}", position);
  if (engine::Device::IsEditor()) {
    // Editor runs report success at once, without a receiver.
    if (callback) callback(true, TypeAtPosition(position), AdPlayResultCode::成功, 0);
    return;
  }
  if (!Bound()) return;
  engine::Object& receiver = engine::Object::Create(engine::Service<ReceiverNames>().Next());
  receiver.Add<PymAdResultCallback>().OnResultEvt =
      [receiver = engine::Ref(receiver), callback = std::move(callback)](
          bool ok, PushType type, AdPlayResultCode code, float seconds) {
        // The receiver serves a single answer, so it is retired before the callback runs.
        Retire(*receiver);
        if (callback) callback(ok, type, code, Truncate(seconds));
      };
  _mJava.Call("ShowWithCallbackName", {position, receiver.name});
}

void Push::GetGamePromotionData(bool isOnlyOne, int position, const GameShowHandler& handler) {
  handler(Parse(Bound().CallForText("GetPushDataJson", {isOnlyOne, position})));
}

void Push::CallPushEvent(int id, int position) { Bound().Call("CallPushEvent", {id, position}); }

void Push::SendGamePromotionLog(int position, int adId) {
  Bound().Call("SendGamePromotionLog", {position, std::to_string(adId)});
}

GameShowList Push::Parse(const std::string& text) {
  const Json json = ParseJson(text);
  if (!json.is_array()) return std::nullopt;
  std::vector<GameShowData> entries;
  for (const Json& element : json) {
    if (!element.is_object()) continue;
    const std::optional<int> id = ParseInt(AsText(Member(element, "id")));
    // One object with a bad id rejects the whole list, whereas elements that are not objects are
    // skipped: [5, {"id": "7"}] gives one entry. An empty array gives an empty list, not nothing.
    if (!id) return std::nullopt;
    entries.push_back(ReadEntry(*id, element));
  }
  return entries;
}

}  // namespace sdk
