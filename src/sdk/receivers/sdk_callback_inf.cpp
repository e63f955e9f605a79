/*
 * Receives notices by method name, turns their text into numbers or reward items, and calls the
 * game's callback object. OnMessage picks the handler from a table, and the handlers check their
 * input before they call the game. Pack list data takes another path: it is stored in the ZarvSDK
 * state and then announced to the listeners registered there.
 */
#include "sdk/receivers/sdk_callback_inf.h"

#include <map>

#include "engine/assets/files.h"
#include "sdk/parsing.h"
#include "sdk/trace.h"
#include "sdk/zarv_sdk.h"

namespace sdk {
namespace {

// Type 3 covers the unlocks, where the item id chooses the kind.
GRewardType RewardType(int typeId, int itemId) {
  using enum GRewardType;
  if (typeId == 1) return 添加物品;
  if (typeId == 2) return 升级物品;
  if (typeId != 3) return 类型未知;
  constexpr GRewardType kUnlocks[] = {开启全关卡, 解锁后面关卡, 解锁到指定关卡};  // items -1, 0 and 1
  // Adding one maps items -1, 0 and 1 to indexes 0, 1 and 2. Type 3 with item 7 is outside that
  // range and counts as an added item.
  return itemId >= -1 && itemId <= 1 ? kUnlocks[itemId + 1] : 添加物品;
}

// Each entry is "type_item_count". One that is cut short spoils them all.
std::optional<std::vector<GRewardItem>> ParseReward(const Json& entries) {
  std::vector<GRewardItem> items;
  for (const Json& entry : entries) {
    const std::vector<std::string> parts = engine::Split(AsText(entry), '_');
    // With "1_101_5" followed by "2_7", the second entry has two parts, so the first one is
    // discarded as well.
    if (parts.size() < 3) return std::nullopt;
    // A part that is not a number becomes 0 and does not reject the entry.
    const auto number = [&](int part) { return ParseInt(parts[part]).value_or(0); };
    items.push_back({.itemId = number(1),
                     .count = number(2),
                     .typeId = number(0),
                     .type = RewardType(number(0), number(1))});
  }
  return items;
}

// Stops at a parameter that has no value, and then answers false.
bool KeepServerParameters(const Json& parameters) {
  // Having no parameters at all is not a failure, so the listeners are still told.
  if (!parameters.is_object()) return true;
  for (const auto& [key, value] : parameters.items()) {
    if (key.empty()) continue;
    // Parameters visited before the null stay stored, while those after it are not read.
    if (value.is_null()) return false;
    // Values are merged by key: a later notice overwrites the keys it names and leaves the others
    // as they were.
    ZarvSDK::serverDynamicData()[key] = AsText(value);
  }
  return true;
}

}  // namespace

bool SDKCallbackInf::OnMessage(std::string_view method, std::string_view text) {
  static const std::map<std::string_view, void (SDKCallbackInf::*)(const std::string&)> kMethods = {
      {"onMailCountChanged", &SDKCallbackInf::onMailCountChanged},
      {"giveUserReward", &SDKCallbackInf::giveUserReward},
      {"reduceUserItems", &SDKCallbackInf::reduceUserItems},
      {"commonMethod", &SDKCallbackInf::commonMethod},
      {"onGotPackListData", &SDKCallbackInf::onGotPackListData},
      {"jumpPage", &SDKCallbackInf::jumpPage},
      {"UseUIMode", &SDKCallbackInf::UseUIMode},
  };
  const auto found = kMethods.find(method);
  // A new notice needs an entry in the table, or it is reported here as unhandled.
  if (found == kMethods.end()) return false;
  (this->*found->second)(std::string(text));
  return true;
}

void SDKCallbackInf::onMailCountChanged(const std::string& count) {
  Trace("SDKCallbackInf onMailCountChanged:{}", count);
  if (const auto number = ParseInt(count); number && callback) callback->OnMailCountChanged(*number);
}

void SDKCallbackInf::giveUserReward(const std::string& data) {
  Trace("SDKCallbackInf giveUserReward:{}", data);
  if (data.empty()) return;
  const Json json = ParseJson(data);
  if (!json.is_object()) return Trace("解析出来的数据 = ");  // parsed data =
  const Json& entries = Member(json, "data");
  if (AsText(Member(json, "status"), "0") == "0" || !entries.is_array()) return;
  // An empty array is still passed on, as an empty list, together with the raw text.
  if (const auto items = ParseReward(entries); items && callback) callback->OnGotServerData(data, *items);
}

void SDKCallbackInf::reduceUserItems(const std::string& items) {
  Trace("SDKCallbackInf reduceUserItems:{}", items);
  const std::vector<std::string> parts = engine::Split(items, '_');
  if (parts.size() < 2 || !callback) return;
  const std::optional<int> itemId = ParseInt(parts[0]);
  const std::optional<int> count = ParseInt(parts[1]);
  if (!itemId || !count) return;
  // For example, "100_2" reports 2 of item 100 as consumed; typeId keeps its default of 0.
  callback->OnGotServerData(items, {{.itemId = *itemId, .count = *count, .type = GRewardType::消耗物品}});
}

void SDKCallbackInf::commonMethod(const std::string& data) {
  const Json json = ParseJson(data);
  if (!json.is_object()) return;
  Trace("SDKCallbackInf commonMethod:{},{}", AsText(Member(json, "method")), AsText(Member(json, "param")));
}

void SDKCallbackInf::onGotPackListData(const std::string& data) {
  Trace("SDKCallbackInf onGotPackListData:{}", data);
  // An empty notice leaves the last stored data in place.
  if (!data.empty()) ZarvSDK::serverControlData() = data;
  if (!KeepServerParameters(Member(ParseJson(data), "param"))) return;
  // The loop runs over a copy, so a listener may add or remove listeners while it is being called;
  // such changes count from the next notice.
  for (const TextHandler& listener : std::vector(ZarvSDK::_onGotPackageListDataEvent())) listener(data);
}

void SDKCallbackInf::jumpPage(const std::string& data) {
  Trace("SDKCallbackInf jumpPage : {}", data);
  if (callback) callback->JumpPage(data);
}

void SDKCallbackInf::UseUIMode(const std::string& mode) {
  Trace("SDKCallbackInf UseUIMode:{}", mode);
  if (const auto number = ParseInt(mode); number && callback) callback->UseUIMode(*number);
}

}  // namespace sdk
