/*
 * Implements the notice handlers of both callback classes, and they do nothing but log.
 * DefaultSDKCallback writes at info level, while SDKCallbackImpl goes through Trace, which logs at
 * error level. The difference decides which notices a log filter can hide.
 */
#include "sdk/sdk_callback.h"

#include "sdk/trace.h"

namespace sdk {

using engine::Log;

void DefaultSDKCallback::OnMailCountChanged(int count) {
  Log::Info(fmt::format("OnMailCountChanged:{}", count));
}

void DefaultSDKCallback::UseUIMode(int modeId) { Log::Info(fmt::format("UseUIMode:{}", modeId)); }

// The parsed items are left unnamed because just the raw text is logged; no item is granted here.
void DefaultSDKCallback::OnGotServerData(const std::string& data, const std::vector<GRewardItem>&) {
  Log::Info(fmt::format("OnGotServerData:{}", data));
}

void DefaultSDKCallback::JumpPage(const std::string& data) { Log::Info(fmt::format("JumpPage:{}", data)); }

void DefaultSDKCallback::ShowTips(const std::string& tip) { Log::Info(fmt::format("ShowTips:{}", tip)); }

void SDKCallbackImpl::OnMailCountChanged(int count) { Trace("onMailCountChanged:{}", count); }

void SDKCallbackImpl::UseUIMode(int modeId) { Trace("UseUIMode:{}", modeId); }

void SDKCallbackImpl::OnGotServerData(const std::string& data, const std::vector<GRewardItem>&) {
  Trace("OnGotServerData:{}", data);
}

void SDKCallbackImpl::JumpPage(const std::string& data) {
  Trace("JumpPage(有需求的时候才需要实现该接口):{}", data);  // implement only when needed
}

void SDKCallbackImpl::ShowTips(const std::string& tip) { Trace("ShowTips:{}", tip); }

}  // namespace sdk
