/*
 * Submits scores and reads rankings through Send, then parses the answering text for the caller.
 * The parsing never gives up on an odd answer: absent fields fall back to defaults, and entries
 * that are not objects are dropped. Both handlers also receive the raw text, on its own or inside
 * CommonRankData, so a caller can look for fields that are not parsed here.
 */
#include "sdk/ranks/common_rank.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace sdk {
namespace {

// -1 when it is missing, 0 when it is not a number.
float ReadScore(const Json& object, const char* key) {
  // A null value counts as missing. So a missing key gives -1, "2.5" gives 2.5 and "abc" gives 0.
  // An `object` that is no object at all also gives -1.
  return ParseFloat(AsText(Member(object, key), "-1")).value_or(0);
}

}  // namespace

CommonRankItem CommonRankItem::Parse(const Json& json) {
  return {.uid = AsText(Member(json, "uid")),
          .nickname = AsText(Member(json, "nickname")),
          .rankNum = ParseInt(AsText(Member(json, "rank"), "-1")).value_or(0),
          .score = ReadScore(json, "score"),
          .scoreExt = ReadScore(json, "score_ext")};
}

std::string CommonRankItem::ToString() const {
  // User id, nickname, rank, score, other.
  return fmt::format("用户ID => {}\n昵称 => {}\n名次 => {}\n分数 => {}\n其他 => {}", uid, nickname, rankNum,
                     score, scoreExt);
}

void CommonRank::SetRanks(const std::string& rank_type, float score, float score_ext,
                          const std::string& blackExtRulesJson, SetHandler handler) {
  Send({.receiverMethod = "OnSetRanksCallback",
        .javaMethod = "setRanksT",
        .arguments = {rank_type, score, score_ext, blackExtRulesJson},
        .webPath = "ranks/setRanks",
        .form = {{"rank_type", rank_type},
                 {"black_ext_rules", blackExtRulesJson},
                 {"score", fmt::to_string(score)},
                 {"score_ext", fmt::to_string(score_ext)}}},
       [handler = std::move(handler)](const std::string& data) {
         const Json answer = ParseJson(data);
         // `stored` may point into `answer`, which therefore has to stay alive until the handler
         // has been called.
         const Json& stored = Member(answer, "data");
         if (handler) handler(ReadScore(stored, "score"), ReadScore(stored, "score_ext"), data);
       });
}

void CommonRank::SetRanks(const std::string& rank_type, float score, const std::string& blackExtRulesJson,
                          SetHandler handler) {
  // The -1 is sent as an ordinary `score_ext`, the same value that ReadScore gives for a missing
  // one.
  SetRanks(rank_type, score, -1, blackExtRulesJson, std::move(handler));
}

void CommonRank::GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson,
                          GetHandler handler) {
  Send({.receiverMethod = "OnGetRanksCallback",
        .javaMethod = "getRanksT",
        .arguments = {rank_type, limit, blackExtRulesJson},
        .webPath = "ranks/getRanks",
        .form = {{"rank_type", rank_type},
                 {"black_ext_rules", blackExtRulesJson},
                 {"limit", std::to_string(limit)}}},
       [handler = std::move(handler)](const std::string& data) {
         if (handler) handler(ParseCommonRankData(data));
       });
}

CommonRankData CommonRank::ParseCommonRankData(const std::string& data) {
  CommonRankData ranking{.data = data};
  const Json answer = ParseJson(data);
  // An empty text is not logged, since Send delivers one when there is neither Java nor a server
  // to ask.
  if (answer.is_null() && !data.empty()) engine::Log::Error("the ranking's answer is not JSON");
  if (const Json& mine = Member(answer, "myRank"); mine.is_object())
    ranking.myRank = CommonRankItem::Parse(mine);
  const Json& entries = Member(answer, "data");
  // Without an array the ranking keeps its raw text, and the player's own rank if there was one.
  if (!entries.is_array()) return ranking;
  for (const Json& entry : entries) {
    if (entry.is_object()) ranking.ranks.push_back(CommonRankItem::Parse(entry));
  }
  return ranking;
}

}  // namespace sdk
