// How an advertisement or a rewarded video ended.
#pragma once

#include <functional>
#include <string>

namespace sdk {

enum class PushType { AD = 0, Video = 1, ZarvWall = 3 };

enum class AdPlayResultCode {
  成功 = 0,            // success
  CD = 2,              // cooling down; the result carries the seconds left
  上限 = 3,            // the daily limit is reached
  其他广告播放中 = 4,  // another advertisement is playing
  无数据 = 5,          // none available
  跳过 = 6,            // skipped
  未知 = 7,            // other failure
};

struct AdOutcome {
  AdPlayResultCode code;
  const char* name;
  const char* method;  // of the request's receiver, by which the Java side reports it
};

inline constexpr AdOutcome kAdOutcomes[] = {
    {AdPlayResultCode::成功, "成功", "OnSuccess"},
    {AdPlayResultCode::CD, "CD", "OnCD"},
    {AdPlayResultCode::上限, "上限", "OnLimit"},
    {AdPlayResultCode::其他广告播放中, "其他广告播放中", "OnPlaying"},
    {AdPlayResultCode::无数据, "无数据", "OnNoData"},
    {AdPlayResultCode::跳过, "跳过", "OnSkip"},
    {AdPlayResultCode::未知, "未知", "OnFail"},
};

using AdResultHandler = std::function<void(bool ok, PushType type, AdPlayResultCode code, int seconds)>;

// Negative positions ask for a rewarded video, the others for an advertisement.
constexpr PushType TypeAtPosition(int position) { return position < 0 ? PushType::Video : PushType::AD; }

// The enumerator's name, or the number when there is no such enumerator.
std::string ToString(PushType type);
std::string ToString(AdPlayResultCode code);

}  // namespace sdk
