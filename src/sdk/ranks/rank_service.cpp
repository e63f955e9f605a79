/*
 * Sends a ranking request to Java or to the web API and brings both kinds of answer back through
 * OnMessage, which looks up the handler by receiver method.
 */
#include "sdk/ranks/rank_service.h"

#include "engine/core/log.h"
#include "sdk/java_classes.h"
#include "sdk/ranks/server_test.h"
#include "sdk/receivers/sdk_link_ui.h"

namespace sdk {

engine::Object* RankService::FindLink() {
  engine::Object* link = engine::Object::FindInScene(SDKLinkUI::kName);
  if (!link) engine::Log::Error("你的场景中必须要有一个SDKLinkUI对象");  // your scene must hold an SDKLinkUI
  return link;
}

void RankService::OnCreate() {
  Receiver::OnCreate();
  mJavaClass = Bind(kRankClass);
}

void RankService::Send(Request request, TextHandler handler) {
  // Filed before the request leaves, because an answer may arrive before Send returns.
  handlers[request.receiverMethod] = std::move(handler);
  if (mJavaClass) {
    request.arguments.emplace_back(request.receiverMethod);
    return mJavaClass.Call(request.javaMethod, request.arguments);
  }
  const auto answer = [self = engine::Ref(this), method = request.receiverMethod](const std::string& text) {
    // The service may be gone when the web answer arrives, so the reference is tested first.
    if (self) self->OnMessage(method, text);
  };
  const engine::Ref<ServerTest> server = ServerTest::Instance();
  if (!server) return answer("");
  server->getFromServer_(request.webPath, request.form, answer);
}

bool RankService::OnMessage(std::string_view method, std::string_view text) {
  const auto found = handlers.find(method);
  // False tells the caller that no request has used this method yet. Handlers stay filed after an
  // answer.
  if (found == handlers.end()) return false;
  const TextHandler handler = found->second;  // a copy, because it may ask again and so replace itself
  if (handler) handler(std::string(text));
  return true;
}

}  // namespace sdk
