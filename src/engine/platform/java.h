// The bridge to Java. The game makes static calls on named classes; Java answers through proxies
// and by messages to named scene objects, which are handled on the main loop.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A Java object, passed on without being looked into. The last copy releases it.
struct JavaObject {
  std::shared_ptr<void> reference;
};

// Implements a Java interface whose methods take nothing and return a text.
struct JavaProxy {
  std::string interfaceName;
  std::function<std::string(const std::string& method)> answer;  // runs on the main loop
};

using JavaArgument = std::variant<bool, int, float, std::string, JavaObject, JavaProxy>;
using JavaArguments = std::vector<JavaArgument>;
using JavaResult = std::variant<std::monostate, int, std::string>;

// Reaches the public static method that Java would pick for these arguments, whatever classes it declares
// for them: an object goes to any parameter whose class it is an instance of, and a number to its own type
// or a wider one.
struct JavaCall {
  std::string className;  // with dots, as in "java.lang.System"
  std::string method;
  JavaArguments arguments;
  JavaResult fallback;  // has the method's return type, and is the result when the call fails
};

struct JavaMessage {
  std::string object;  // the name of a scene object
  std::string method;
  std::string text;
};

// What is at the other end: a virtual machine, or something that stands in for one.
class JavaSide {
 public:
  virtual ~JavaSide() = default;

  virtual bool HasClass(const std::string& className) = 0;
  virtual JavaResult CallStatic(const JavaCall& call) = 0;
  virtual JavaObject StaticField(const std::string& className, const std::string& field) = 0;
  virtual void Poll() {}  // once a step, before the messages are delivered

  void Send(JavaMessage message);  // from any thread
  std::vector<JavaMessage> TakeMessages();

 private:
  std::mutex mutex_;
  std::vector<JavaMessage> messages_;
};

class Java {
 public:
  // The engine's own Java class. Its static field "currentActivity" holds the running activity.
  static constexpr const char* kPlayerClass = "engine.Player";

  static void Attach(std::unique_ptr<JavaSide> side);  // before the first scene
  static JavaSide* Side();                             // null when none is attached
  static void DeliverMessages();                       // a phase of the step
};

// A handle to a Java class. An empty one tests false, and its calls do nothing.
class JavaClass {
 public:
  JavaClass() = default;
  static JavaClass Find(const std::string& className);  // empty when there is no such class

  void Call(const std::string& method, JavaArguments arguments = {}) const;
  int CallForInt(const std::string& method, JavaArguments arguments = {}) const;
  std::string CallForText(const std::string& method, JavaArguments arguments = {}) const;
  JavaObject Field(const std::string& field) const;

  explicit operator bool() const { return !name_.empty(); }

 private:
  JavaResult Invoke(const std::string& method, JavaArguments arguments, JavaResult fallback) const;

  std::string name_;
};

}  // namespace engine
