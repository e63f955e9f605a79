/*
 * Gives an editor run one shared component through which ranking requests are posted. On creation
 * the component stores itself as the instance and outlives scene changes, and getFromServer_
 * starts the routine that builds the form and waits for WebApi::Post.
 */
#include "sdk/ranks/server_test.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "sdk/web_api.h"

namespace sdk {

using engine::Device;

engine::Ref<ServerTest> ServerTest::Instance() {
  if (!_instance && Device::IsEditor()) {
    // A ServerTest in the scene lets a desktop run test server requests; it has no effect on phones.
    engine::Log::Info("你可以在场景中挂载ServerTest脚本，用来在PC上测试服务器的一些访问请求,手机无效");
  }
  return _instance;
}

void ServerTest::OnCreate() {
  if (!Device::IsEditor()) return;
  _instance = this;
  object().KeepAcrossScenes();
}

engine::Routine ServerTest::getFromServer(std::string url, engine::WebForm datas, TextHandler callback) {
  // A request without a callback ends here, before anything is posted.
  if (!Device::IsEditor() || !callback) co_return;
  engine::WebForm form{{"channel_id", channelId},
                       {"app_id", std::to_string(appId)},
                       {"guid", uid},
                       {"version", version},
                       {"unlock", "1"}};
  // The caller's fields follow the five identifying ones, in the order they were given.
  form.insert(form.end(), datas.begin(), datas.end());
  co_await WebApi::Post(url, form, callback);
}

void ServerTest::getFromServer_(std::string url, engine::WebForm datas, TextHandler callback) {
  Start(getFromServer(std::move(url), std::move(datas), std::move(callback)));
}

}  // namespace sdk
