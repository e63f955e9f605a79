// What the two halves of the JNI bridge share: texts across the border, and finding a static member by
// the types that Java declares for it. Private to the bridge.
#pragma once

#include <jni.h>

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/java.h"

namespace engine {

std::string Slashed(std::string className);  // "a.b.C" as JNI writes it, "a/b/C"

// Releases the local references made during its life.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* environment, jint capacity = 32) : env_(environment) {
    env_->PushLocalFrame(capacity);
  }
  LocalFrame(const LocalFrame&) = delete;
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }

 private:
  JNIEnv* env_;
};

// Texts cross as bytes, because JNI's own encoding is not quite UTF-8.
jobject ToJava(JNIEnv* env, const std::string& text);
std::string FromJava(JNIEnv* env, jobject text);

struct StaticMethod {
  jmethodID id = nullptr;
  std::string signature;  // in JNI's words, with the classes that the method declares
  std::string kinds;      // the first letter of each parameter's part of it
};

// Finds the public static method of a class that Java's reflection would call with the arguments at hand,
// and remembers it for arguments of the same classes. A parameter takes a boolean, an int or a float of its
// own type or one that Java widens it to, and any object that is an instance of its class (or null). Of
// several that fit, the most specific is taken, as Java takes it, by the parameters alone; it must then
// return what the call's fallback holds.
class StaticMethods {
 public:
  // `values` are the arguments as they cross, objects already made; on success the numbers among them are
  // widened to the types declared. Empty, with the reason logged, when none fits, no one is the most
  // specific or that one returns another type. A Java exception is left pending for the caller.
  std::optional<StaticMethod> Find(JNIEnv* env, jclass type, const JavaCall& call, std::span<jvalue> values);

 private:
  std::map<std::string, StaticMethod> known_;  // by class, name, result and the arguments' classes
};

// The public static field of `type` of that name, whatever class it declares, provided it holds an object.
// Null when there is none, with a Java exception pending if the field is missing.
jfieldID FindStaticObjectField(JNIEnv* env, jclass type, const std::string& name);

}  // namespace engine
