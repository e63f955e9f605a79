/*
 * Game code calls Java through JavaClass, which passes each call to the attached JavaSide, while
 * Java's messages gather in that side's queue until DeliverMessages hands them to scene objects.
 * The mutex covers only the queue, so Send may come from other threads while the rest runs.
 */
#include "engine/platform/java.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace engine {

void JavaSide::Send(JavaMessage message) {
  const std::lock_guard lock(mutex_);
  messages_.push_back(std::move(message));
}

std::vector<JavaMessage> JavaSide::TakeMessages() {
  const std::lock_guard lock(mutex_);
  // Taking the whole list empties the queue in one move. Receivers then run without the lock, and
  // a message sent meanwhile waits for the next delivery.
  return std::exchange(messages_, {});
}

void Java::Attach(std::unique_ptr<JavaSide> side) { Service<std::unique_ptr<JavaSide>>() = std::move(side); }

JavaSide* Java::Side() { return Service<std::unique_ptr<JavaSide>>().get(); }

void Java::DeliverMessages() {
  JavaSide* side = Side();
  if (!side) return;
  side->Poll();
  for (const JavaMessage& message : side->TakeMessages()) {
    // A message to a name that is not in the scene is dropped.
    if (Object* receiver = Object::FindInScene(message.object))
      receiver->SendMessage(message.method, message.text);
  }
}

JavaClass JavaClass::Find(const std::string& className) {
  JavaClass found;
  if (Java::Side() && Java::Side()->HasClass(className)) found.name_ = className;
  return found;
}

void JavaClass::Call(const std::string& method, JavaArguments arguments) const {
  Invoke(method, std::move(arguments), std::monostate());
}

int JavaClass::CallForInt(const std::string& method, JavaArguments arguments) const {
  // The 0 also tells the side to expect an int. A side must answer with the type that the fallback
  // holds, or std::get throws.
  return std::get<int>(Invoke(method, std::move(arguments), 0));
}

std::string JavaClass::CallForText(const std::string& method, JavaArguments arguments) const {
  return std::get<std::string>(Invoke(method, std::move(arguments), std::string()));
}

JavaObject JavaClass::Field(const std::string& field) const {
  return *this ? Java::Side()->StaticField(name_, field) : JavaObject();
}

JavaResult JavaClass::Invoke(const std::string& method, JavaArguments arguments, JavaResult fallback) const {
  // Only Find sets a name, and only with a side attached, so a handle that is not empty needs no
  // check for one here.
  return *this ? Java::Side()->CallStatic({name_, method, std::move(arguments), fallback}) : fallback;
}

}  // namespace engine
