// The leaderboard service: submit a score, read a ranking.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/parsing.h"
#include "sdk/ranks/rank_service.h"

namespace sdk {

// One row of a ranking. The -1 defaults match what Parse gives for missing numbers; a number that
// cannot be read becomes 0 instead.
struct CommonRankItem {
  std::string uid;
  std::string nickname;
  int rankNum = -1;
  float score = -1;
  float scoreExt = -1;

  static CommonRankItem Parse(const Json& json);
  std::string ToString() const;
};

struct CommonRankData {
  // Empty unless the answer holds an object under "myRank".
  std::optional<CommonRankItem> myRank;
  // In the order of the answer, and empty when it has no list.
  std::vector<CommonRankItem> ranks;
  std::string data;  // the whole answer
};

class CommonRank : public RankService {
 public:
  using SetHandler = std::function<void(float score, float scoreExt, const std::string& data)>;
  using GetHandler = std::function<void(const CommonRankData& ranking)>;

  static CommonRank& Instance() { return FindOrAdd<CommonRank>(); }

  // The handler gets the scores found in the answer, not the ones passed in.
  void SetRanks(const std::string& rank_type, float score, float score_ext,
                const std::string& blackExtRulesJson, SetHandler handler);
  void SetRanks(const std::string& rank_type, float score, const std::string& blackExtRulesJson,
                SetHandler handler);
  void GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson,
                GetHandler handler);

  // Accepts any text, including an empty one.
  static CommonRankData ParseCommonRankData(const std::string& data);
};

}  // namespace sdk
