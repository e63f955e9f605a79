// The player-versus-player service: archives, ranks, rivals and nearby players. Every handler gets the
// server's text as it came.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/ranks/rank_service.h"

namespace sdk {

class CommonPVPRank : public RankService {
 public:
  using Parameters = std::map<std::string, std::string>;

  static CommonPVPRank& Instance() { return FindOrAdd<CommonPVPRank>(); }

  void SetPvpArchive(const std::string& jsonData, TextHandler handler);
  void GetPvpArchive(const std::string& rank_type, TextHandler handler);
  void GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank,
                  TextHandler handler);
  void SetPvpRank(const std::string& rank_type, float scoreChange, TextHandler handler);
  void GetPvpRival(const std::string& rank_type, const std::string& fuid, TextHandler handler);
  void GetPvpUserList(const std::string& rank_type, float score, TextHandler handler);

  // Any other action. Its answer finds `handler` by the "actionCode" that it carries.
  void getCommonPVPData(const std::string& action, const std::optional<Parameters>& param,
                        TextHandler handler);

 private:
  void OnGetCommonPVPDataCallback(const std::string& data);

  std::map<std::string, TextHandler> getCommonPVPDataCallbacks;  // by action
};

}  // namespace sdk
