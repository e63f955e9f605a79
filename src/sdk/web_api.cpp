/*
 * Posts a form as a coroutine and hands the reply to the handler.
 */
#include "sdk/web_api.h"

#include "engine/core/service.h"

namespace sdk {

WebApi& WebApi::Settings() { return engine::Service<WebApi>(); }

// Parameters are taken by value because they must last across the waits.
engine::Routine WebApi::Post(std::string path, engine::WebForm form, TextHandler answer) {
  std::string text;
  if (!Settings().baseAddress.empty()) {
    const auto request = engine::WebRequest::Post(Settings().baseAddress + path, form);
    while (!request.IsDone()) co_await engine::NextStep();
    text = request.Body();
  }
  if (answer) answer(text);
}

}  // namespace sdk
