/*
 * Describes each player-versus-player request twice, as positional arguments for Java and as named
 * form fields for the web API, and lets Send choose the road. The fixed requests hand the caller's
 * handler straight to Send. The open-ended getCommonPVPData keeps its handlers in a map of its
 * own, since all its actions share one receiver method, and OnGetCommonPVPDataCallback sorts the
 * answers by action.
 */
#include "sdk/ranks/common_pvp_rank.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "sdk/parsing.h"
#include "sdk/ranks/server_test.h"

namespace sdk {
namespace {

constexpr const char* kActionKey = "actionCode";
constexpr const char* kCommonPath = "commonpvp/commonInterface";

std::string WithAction(const std::string& answer, const std::string& action) {
  Json json = ParseJson(answer);
  // An answer that is not an object is replaced, so an empty text with the action "a" becomes
  // {"actionCode":"a"}. It can then still reach its handler.
  if (!json.is_object()) json = Json::object();
  json[kActionKey] = action;
  return AsText(json);
}

}  // namespace

void CommonPVPRank::SetPvpArchive(const std::string& jsonData, TextHandler handler) {
  Send(
      {"OnSetPvpArchiveCallback", "setPvpArchiveT", {jsonData}, "commonpvp/setArchive", {{"data", jsonData}}},
      std::move(handler));
}

void CommonPVPRank::GetPvpArchive(const std::string& rank_type, TextHandler handler) {
  Send({"OnGetPvpArchiveCallback",
        "getPvpArchiveT",
        {rank_type},
        "commonpvp/getArchive",
        {{"type", rank_type}}},
       std::move(handler));
}

void CommonPVPRank::GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank,
                               TextHandler handler) {
  const engine::WebForm form{{"startR", std::to_string(startRank)},
                             {"endR", std::to_string(endRank)},
                             {"type", rank_type},
                             {"old", getOldRank ? "1" : "0"}};
  Send({"OnGetPvpRankCallback",
        "getPvpRankT",
        {rank_type, startRank, endRank, getOldRank},
        "commonpvp/getRank",
        form},
       std::move(handler));
}

void CommonPVPRank::SetPvpRank(const std::string& rank_type, float scoreChange, TextHandler handler) {
  const engine::WebForm form{{"value", fmt::to_string(scoreChange)}, {"type", rank_type}};
  Send({"OnSetPvpRankCallback", "setPvpRankT", {rank_type, scoreChange}, "commonpvp/setRank", form},
       std::move(handler));
}

void CommonPVPRank::GetPvpRival(const std::string& rank_type, const std::string& fuid, TextHandler handler) {
  const engine::WebForm form{{"fuid", fuid}, {"type", rank_type}};
  Send({"OnGetPvpRivalCallback", "getPvpRivalT", {rank_type, fuid}, "commonpvp/getRival", form},
       std::move(handler));
}

void CommonPVPRank::GetPvpUserList(const std::string& rank_type, float score, TextHandler handler) {
  const engine::WebForm form{{"value", fmt::to_string(score)}, {"type", rank_type}};
  Send({"OnGetPvpNearUsersCallback", "getPvpNearUsersT", {rank_type, score}, "commonpvp/getNearUsers", form},
       std::move(handler));
}

void CommonPVPRank::getCommonPVPData(const std::string& action, const std::optional<Parameters>& param,
                                     TextHandler handler) {
  // Stored before the request goes out, because the answer may come at once. A second request for
  // the same action replaces the handler of the first, even if that one is still waiting.
  getCommonPVPDataCallbacks[action] = std::move(handler);
  // No parameters give an empty text, while an empty map gives "{}".
  const std::string json = param ? AsText(Json(*param)) : "";
  const auto route = [self = engine::Ref(this)](const std::string& data) {
    if (self) self->OnGetCommonPVPDataCallback(data);
  };
  if (!engine::Device::IsEditor()) {
    // Send keeps one handler per receiver method. Replacing `route` there does no harm, as every
    // `route` of this object does the same and the action picks the real handler.
    return Send({"OnGetCommonPVPDataCallback", "getCommonDataT", {action, json}}, route);
  }
  // The Java side marks each answer with its action; the web API does not.
  const auto markAndRoute = [route, action](const std::string& data) { route(WithAction(data, action)); };
  const engine::Ref<ServerTest> server = ServerTest::Instance();
  if (!server) return markAndRoute("");
  server->getFromServer_(kCommonPath, {{"action", action}, {"param", json}}, markAndRoute);
}

void CommonPVPRank::OnGetCommonPVPDataCallback(const std::string& data) {
  // The parsed JSON is a temporary that lasts to the end of this statement, by which time AsText
  // has made its own string.
  const std::string action = AsText(Member(ParseJson(data), kActionKey));
  const auto found = getCommonPVPDataCallbacks.find(action);
  if (action.empty() || found == getCommonPVPDataCallbacks.end()) return;
  // Called through a copy, because the handler may request the same action again and so overwrite
  // the stored one.
  if (const TextHandler handler = found->second) handler(data);
}

}  // namespace sdk
