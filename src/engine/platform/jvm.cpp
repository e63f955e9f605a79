/*
 * Implements JavaSide over JNI. Calls from the game run on the thread that made the connection,
 * using its env_, and a Java exception is logged and turned into the call's fallback. In the other
 * direction, Java enters through two registered native methods, on any of its threads: OnMessage
 * queues a message, and OnQuestion gets a proxy's answer from the main loop. Both find the
 * connection through the static connection_, under connectionMutex_.
 */
#include "engine/platform/jvm.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/jvm_internal.h"

namespace engine {

std::string Slashed(std::string className) {
  std::ranges::replace(className, '.', '/');
  return className;
}

// Builds the string with Java's constructor from bytes and a charset name. The references made
// here are local, so the caller's frame, or the return to Java, releases them.
jobject ToJava(JNIEnv* env, const std::string& text) {
  const auto size = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(size);
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  jclass string = env->FindClass("java/lang/String");
  jmethodID create = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
  return env->NewObject(string, create, bytes, env->NewStringUTF("UTF-8"));
}

std::string FromJava(JNIEnv* env, jobject text) {
  if (!text) return "";
  jmethodID get = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, get, env->NewStringUTF("UTF-8")));
  // The exception stays pending, for the caller to clear.
  if (env->ExceptionCheck()) return "";
  std::string result(env->GetArrayLength(bytes), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                          reinterpret_cast<jbyte*>(result.data()));
  return result;
}

namespace {

constexpr const char* kProxyClass = "engine.NativeProxy";
// How long another Java thread waits for the main loop to answer a proxy's question.
constexpr std::chrono::seconds kPatience{5};

JNIEnv* EnterMachine(const std::string& classPath) {
  JavaVM* machine = nullptr;
  void* env = nullptr;
  jsize running = 0;
  // A process can have only one machine, so one that is already running is joined, and classPath
  // then has no effect.
  JNI_GetCreatedJavaVMs(&machine, 1, &running);
  std::string pathOption = "-Djava.class.path=" + classPath;
  // With this option the machine leaves signals such as SIGINT and SIGTERM to the program.
  std::string leaveSignalsOption = "-Xrs";
  JavaVMOption options[] = {{pathOption.data(), nullptr}, {leaveSignalsOption.data(), nullptr}};
  JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
  const jint status = running > 0 ? machine->AttachCurrentThread(&env, nullptr)
                                  : JNI_CreateJavaVM(&machine, &env, &arguments);
  if (status != JNI_OK) throw Error("the Java virtual machine did not start (status {})", status);
  return static_cast<JNIEnv*>(env);
}

class Jvm : public JavaSide {
 public:
  explicit Jvm(const std::string& classPath) : env_(EnterMachine(classPath)) {
    Register(Java::kPlayerClass, "sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             &OnMessage);
    Register(kProxyClass, "answer", "(ILjava/lang/String;)Ljava/lang/String;", &OnQuestion);
    // The connection is published last. If a Register above throws, the destructor does not run,
    // and connection_ would be left pointing at a dead object.
    const std::lock_guard lock(connectionMutex_);
    connection_ = this;
  }

  ~Jvm() override {
    const std::lock_guard lock(connectionMutex_);
    connection_ = nullptr;
    // Threads may still be waiting for these answers. An unkept promise would make answer.get()
    // throw in the middle of a Java call, so each gets an empty text.
    for (Question& question : questions_) question.answer.set_value("");
  }

  bool HasClass(const std::string& className) override {
    const LocalFrame frame(env_);
    const bool found = FindClass(className) != nullptr;
    // A missing class is an ordinary answer here, so the exception is cleared without being
    // logged.
    env_->ExceptionClear();
    return found;
  }

  JavaResult CallStatic(const JavaCall& call) override {
    const LocalFrame frame(env_);
    const std::string name = call.className + "." + call.method;
    jclass type = FindClass(call.className);
    // Hardly any JNI function may be called while an exception is pending, hence a check after
    // each stage.
    if (Failed(name)) return call.fallback;
    std::vector<jvalue> values;
    for (const JavaArgument& argument : call.arguments) {
      values.push_back(std::visit([this](const auto& value) { return ToValue(value); }, argument));
      if (Failed(name)) return call.fallback;
    }
    const std::optional<StaticMethod> method = methods_.Find(env_, type, call, values);
    // Without an exception, an empty method means that Find has already logged the reason.
    if (Failed(name) || !method) return call.fallback;
    const JavaResult result = Invoke(type, method->id, values.data(), call.fallback);
    return Failed(name) ? call.fallback : result;
  }

  JavaObject StaticField(const std::string& className, const std::string& field) override {
    const LocalFrame frame(env_);
    jclass type = FindClass(className);
    jfieldID id = type ? FindStaticObjectField(env_, type, field) : nullptr;
    if (Failed(className + "." + field) || !id) return {};
    const auto release = [owner = env_](jobject object) { owner->DeleteGlobalRef(object); };
    // The local reference ends with the frame, so a global one is handed out. Its release uses the
    // main thread's env_, so the last copy has to be dropped on that thread.
    return {{env_->NewGlobalRef(env_->GetStaticObjectField(type, id)), release}};
  }

  void Poll() override {
    std::unique_lock lock(connectionMutex_);
    // The list is taken under the lock, but the answers are given without it: an answer may call
    // Java, which may ask again and need the same mutex. Questions that arrive meanwhile wait for
    // the next Poll.
    std::vector<Question> asked = std::exchange(questions_, {});
    lock.unlock();
    for (Question& question : asked) {
      question.answer.set_value(Answer(question.proxy, question.method));
    }
  }

 private:
  struct Question {
    int proxy;
    std::string method;
    std::promise<std::string> answer;
  };

  static void OnMessage(JNIEnv* caller, jclass, jstring object, jstring method, jstring text) {
    JavaMessage message{FromJava(caller, object), FromJava(caller, method), FromJava(caller, text)};
    const std::lock_guard lock(connectionMutex_);
    // The lock is held through Send because the destructor needs it too, so the connection cannot
    // go away halfway. Without a connection the message is dropped.
    if (connection_) connection_->Send(std::move(message));
  }

  static jobject OnQuestion(JNIEnv* caller, jclass, jint proxy, jstring method) {
    return ToJava(caller, AskMainLoop({proxy, FromJava(caller, method), {}}));
  }

  static std::string AskMainLoop(Question question) {
    std::unique_lock lock(connectionMutex_);
    if (!connection_) return "";
    // This happens when a Java method called by the game asks a proxy before it returns. Queued,
    // the question would wait for a Poll that cannot run until then, so it is answered on the
    // spot.
    if (std::this_thread::get_id() == connection_->mainThread_) {
      lock.unlock();
      return connection_->Answer(question.proxy, question.method);
    }
    // The future must be taken before the question moves into the queue. The wait is without the
    // lock, which Poll needs to fetch the question; when it runs out, Java gets an empty text.
    std::future<std::string> answer = question.answer.get_future();
    connection_->questions_.push_back(std::move(question));
    lock.unlock();
    return answer.wait_for(kPatience) == std::future_status::ready ? answer.get() : "";
  }

  // No C++ exception may unwind through Java's frames.
  std::string Answer(int proxy, const std::string& method) try {
    // An id that was never given out makes at() throw, and ends in the handler below like a
    // failing answer.
    return proxies_.at(proxy).answer(method);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Java's question {} failed: {}", method, error.what()));
    return "";
  }

  // The cast hides the function's type, so nothing checks that the signature fits it:
  // "(ILjava/lang/String;)" must go with a jint and a jstring after the caller and the class. The
  // strings are taken by value because JNI wants pointers to characters that are not const.
  template <typename Function>
  void Register(const char* className, std::string name, std::string signature, Function* function) {
    const LocalFrame frame(env_);
    const JNINativeMethod native{name.data(), signature.data(), reinterpret_cast<void*>(function)};
    if (jclass type = FindClass(className)) env_->RegisterNatives(type, &native, 1);
    if (Failed(className)) throw Error("the Java class {} is missing", className);
  }

  jclass FindClass(const std::string& name) { return env_->FindClass(Slashed(name).c_str()); }

  // Logs and clears the pending Java exception, if any.
  bool Failed(const std::string& what) {
    jthrowable exception = env_->ExceptionOccurred();
    if (!exception) return false;
    // The exception is cleared first, since asking for its description takes further JNI calls.
    env_->ExceptionClear();
    jmethodID describe =
        env_->GetMethodID(env_->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject description = env_->CallObjectMethod(exception, describe);
    // Even toString may throw. The description is then null and is logged as an empty text.
    env_->ExceptionClear();
    Log::Error(fmt::format("Java failed in {}: {}", what, FromJava(env_, description)));
    return true;
  }

  // The type that `kind` holds picks the JNI call, which must match the method's return type;
  // StaticMethods has checked that. An exception stays pending for CallStatic to handle.
  JavaResult Invoke(jclass type, jmethodID method, const jvalue* values, const JavaResult& kind) {
    if (std::holds_alternative<int>(kind)) return env_->CallStaticIntMethodA(type, method, values);
    if (std::holds_alternative<std::string>(kind)) {
      jobject text = env_->CallStaticObjectMethodA(type, method, values);
      return env_->ExceptionCheck() ? kind : FromJava(env_, text);
    }
    env_->CallStaticVoidMethodA(type, method, values);
    return kind;
  }

  static jvalue ToValue(bool value) { return {.z = value}; }
  static jvalue ToValue(int value) { return {.i = value}; }
  static jvalue ToValue(float value) { return {.f = value}; }
  static jvalue ToValue(const JavaObject& object) {
    // Lends the reference that the JavaObject already holds; an empty one becomes Java's null.
    return {.l = static_cast<jobject>(object.reference.get())};
  }
  jvalue ToValue(const std::string& text) { return {.l = ToJava(env_, text)}; }
  jvalue ToValue(const JavaProxy& proxy) {
    jclass implemented = FindClass(proxy.interfaceName);
    // The pending exception makes CallStatic give up before this null is used.
    if (!implemented) return {.l = nullptr};
    jclass maker = FindClass(kProxyClass);
    jmethodID create = env_->GetStaticMethodID(maker, "create", "(Ljava/lang/Class;I)Ljava/lang/Object;");
    // The id is the proxy's place in proxies_: the first gets 0, the next 1. It is stored before
    // Java learns the id, so a question asked at once finds it. Passing the same proxy again adds
    // another entry.
    const auto id = static_cast<jint>(proxies_.size());
    proxies_.push_back(proxy);
    return {.l = env_->CallStaticObjectMethod(maker, create, implemented, id)};
  }

  // Native methods belong to the process, so this is how they find the living connection_.
  static inline std::mutex connectionMutex_;
  // Guarded by connectionMutex_, and null while there is no connection.
  static inline Jvm* connection_ = nullptr;

  // An env is valid only on its own thread, so the native methods use their caller's instead.
  JNIEnv* const env_;  // the main thread's
  const std::thread::id mainThread_ = std::this_thread::get_id();
  StaticMethods methods_;
  // Entries are neither removed nor moved, because Java keeps their indices.
  std::vector<JavaProxy> proxies_;
  std::vector<Question> questions_;  // guarded by connectionMutex_
};

}  // namespace

// The calling thread becomes the main thread of the connection.
std::unique_ptr<JavaSide> ConnectToJvm(const std::string& classPath) {
  return std::make_unique<Jvm>(classPath);
}

}  // namespace engine
