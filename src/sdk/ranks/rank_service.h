// What the two ranking services share: where they live, and the road that a request takes.
#pragma once

#include <map>
#include <string>

#include "engine/core/service.h"
#include "engine/platform/java.h"
#include "engine/platform/web.h"
#include "engine/scene/object.h"
#include "sdk/receivers/request_receivers.h"

namespace sdk {

class RankService : public Receiver {
 protected:
  struct Request {
    const char* receiverMethod;  // hears the answer; its name goes to Java as the last argument
    const char* javaMethod;
    engine::JavaArguments arguments;
    const char* webPath;  // this and the form are for the editor
    engine::WebForm form;
  };

  // The scene's T, or a new one on "SDKLinkUI". Without that object it is a bare one that hears no Java.
  template <typename T>
  static T& FindOrAdd() {
    if (T* found = engine::Object::FindInScene<T>()) return *found;
    engine::Object* link = FindLink();
    return link ? link->Add<T>() : engine::Service<T>();
  }

  // Asks Java, or in the editor the web API; with neither, `handler` gets an empty text at once. It takes
  // the place of the previous handler of the same receiver method.
  void Send(Request request, TextHandler handler);

  void OnCreate() override;
  bool OnMessage(std::string_view method, std::string_view text) override;

 private:
  static engine::Object* FindLink();

  engine::JavaClass mJavaClass;
  std::map<std::string, TextHandler, std::less<>> handlers;  // by receiver method
};

}  // namespace sdk
