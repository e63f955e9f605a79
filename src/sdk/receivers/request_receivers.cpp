/*
 * Turns the text messages that answer a request into typed calls on the handler that was attached
 * to the receiver. Each OnMessage returns false for a method name it does not know.
 */
#include "sdk/receivers/request_receivers.h"

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/scene/object.h"
#include "sdk/parsing.h"
#include "sdk/receivers/sdk_link_ui.h"
#include "sdk/trace.h"

namespace sdk {

void Retire(engine::Object& receiver) {
  receiver.SetActive(false);
  receiver.Destroy();
}

void Receiver::OnCreate() { object().KeepAcrossScenes(); }

std::string PymAdResultCallback::toString() {
  Trace("toString");
  return "[PymAdResultCallback]";
}

bool PymAdResultCallback::OnMessage(std::string_view method, std::string_view text) {
  if (method == "OnCD" || method == "OnZarvWallReward") {  // these two send "type_number"
    Trace("{}:{}", method, text);
    // For example, "3_20" sent to OnCD becomes type 3 with 20 as the number; with fewer than two
    // parts no handler is called.
    const std::vector<std::string> parts = engine::Split(text, '_');
    if (parts.size() >= 2)
      Raise(method == "OnCD" ? AdPlayResultCode::CD : AdPlayResultCode::成功, parts[0], parts[1]);
    return true;
  }
  const auto* outcome = std::ranges::find(kAdOutcomes, method, &AdOutcome::method);
  if (outcome == std::end(kAdOutcomes)) return false;
  Trace("{}", method);
  // These outcomes carry the type alone, so zero stands in for the number.
  Raise(outcome->code, text, "0");
  return true;
}

void PymAdResultCallback::Raise(AdPlayResultCode code, std::string_view typeText,
                                std::string_view numberText) const {
  const std::optional<int> type = ParseInt(typeText);
  const std::optional<float> number = ParseFloat(numberText);
  if (type && number && OnResultEvt)
    OnResultEvt(code == AdPlayResultCode::成功, PushType{*type}, code, *number);
}

bool OnShareResult::OnMessage(std::string_view method, std::string_view text) {
  if (method != "OnResult") return false;
  Retire(object());
  // The handler is read after Retire, so destruction must not take effect before this method ends.
  if (callback) callback(ParseInt(text) == 1);
  return true;
}

bool OnStringResult::OnMessage(std::string_view method, std::string_view text) {
  if (method != "OnResult") return false;
  if (callback) callback(std::string(text));
  if (!autoDestroy) return true;
  // The SDKLinkUI object carries other long-lived components, so only this one is removed; Retire
  // would take the whole object away.
  if (object().name == SDKLinkUI::kName) {
    Remove();
  } else {
    Retire(object());
  }
  return true;
}

}  // namespace sdk
