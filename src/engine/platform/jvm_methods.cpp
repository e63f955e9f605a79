// Finding a static member by reflection, so that a Java method is found by the classes it declares
// (an activity, an interface) and not only by those of the values the game hands over.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/jvm_internal.h"

namespace engine {
namespace {

constexpr jint kStatic = 0x8;  // of java.lang.reflect.Modifier

// JNI's letters of the numbers the game passes, in the order in which Java widens them.
constexpr std::string_view kWidening = "IJFD";

// The reflective methods that the search calls. Their classes are the machine's own and are never unloaded,
// and a process has one machine, so they are looked up once.
struct Reflection {
  explicit Reflection(JNIEnv* env) {
    const LocalFrame frame(env);
    jclass classType = env->FindClass("java/lang/Class");
    jclass methodType = env->FindClass("java/lang/reflect/Method");
    jclass fieldType = env->FindClass("java/lang/reflect/Field");
    getMethods = env->GetMethodID(classType, "getMethods", "()[Ljava/lang/reflect/Method;");
    getField = env->GetMethodID(classType, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    className = env->GetMethodID(classType, "getName", "()Ljava/lang/String;");
    methodName = env->GetMethodID(methodType, "getName", "()Ljava/lang/String;");
    modifiers = env->GetMethodID(methodType, "getModifiers", "()I");
    parameters = env->GetMethodID(methodType, "getParameterTypes", "()[Ljava/lang/Class;");
    returns = env->GetMethodID(methodType, "getReturnType", "()Ljava/lang/Class;");
    fieldModifiers = env->GetMethodID(fieldType, "getModifiers", "()I");
    fieldClass = env->GetMethodID(fieldType, "getType", "()Ljava/lang/Class;");
  }

  jmethodID getMethods, getField, className, methodName, modifiers, parameters, returns;
  jmethodID fieldModifiers, fieldClass;
};

const Reflection& Reflect(JNIEnv* env) {
  static const Reflection reflection(env);
  return reflection;
}

// A method of the right name and number of parameters, with the types it declares.
struct Candidate {
  jobject method;
  std::vector<jclass> parameters;
  std::vector<std::string> descriptors;  // JNI's, one a parameter
  std::string result;
};

std::string Descriptor(JNIEnv* env, const Reflection& reflect, jclass type) {
  static const std::map<std::string, std::string, std::less<>> kPrimitives = {
      {"boolean", "Z"}, {"byte", "B"},  {"char", "C"},   {"short", "S"}, {"int", "I"},
      {"long", "J"},    {"float", "F"}, {"double", "D"}, {"void", "V"}};
  const std::string name = FromJava(env, env->CallObjectMethod(type, reflect.className));
  if (const auto primitive = kPrimitives.find(name); primitive != kPrimitives.end()) return primitive->second;
  return name.starts_with('[') ? Slashed(name) : "L" + Slashed(name) + ";";
}

bool IsReference(std::string_view descriptor) { return descriptor[0] == 'L' || descriptor[0] == '['; }

// Whether Java would pass `argument`, as it crosses in `value`, to a parameter of this type.
bool Takes(JNIEnv* env, const Candidate& candidate, size_t i, const JavaArgument& argument, jvalue value) {
  const std::string& type = candidate.descriptors[i];
  if (std::holds_alternative<bool>(argument)) return type == "Z";
  if (std::holds_alternative<int>(argument))
    return type.size() == 1 && kWidening.find(type[0]) != kWidening.npos;
  if (std::holds_alternative<float>(argument)) return type == "F" || type == "D";
  return IsReference(type) && (!value.l || env->IsInstanceOf(value.l, candidate.parameters[i]));
}

// Each parameter of `a` may be handed to the same parameter of `b`.
bool IsAsSpecific(JNIEnv* env, const Candidate& a, const Candidate& b) {
  for (size_t i = 0; i < a.parameters.size(); ++i) {
    const std::string &mine = a.descriptors[i], &theirs = b.descriptors[i];
    if (IsReference(mine) ? !env->IsAssignableFrom(a.parameters[i], b.parameters[i])
                          : kWidening.find(mine[0]) > kWidening.find(theirs[0]))
      return false;
  }
  return true;
}

std::string ResultDescriptor(const JavaResult& result) {
  constexpr const char* kResults[] = {"V", "I", "Ljava/lang/String;"};  // in the order of JavaResult
  return kResults[result.index()];
}

// The public static methods of `type` of that name and number of parameters. Local references.
std::vector<Candidate> Named(JNIEnv* env, const Reflection& reflect, jclass type, const JavaCall& call) {
  auto methods = static_cast<jobjectArray>(env->CallObjectMethod(type, reflect.getMethods));
  std::vector<Candidate> found;
  for (jsize i = 0; methods && i < env->GetArrayLength(methods); ++i) {
    env->PushLocalFrame(8);
    jobject method = env->GetObjectArrayElement(methods, i);
    auto parameters = static_cast<jobjectArray>(env->CallObjectMethod(method, reflect.parameters));
    const bool fits = (env->CallIntMethod(method, reflect.modifiers) & kStatic) != 0 &&
                      env->GetArrayLength(parameters) == std::ssize(call.arguments) &&
                      FromJava(env, env->CallObjectMethod(method, reflect.methodName)) == call.method;
    method = env->PopLocalFrame(fits ? method : nullptr);
    if (fits) found.push_back({.method = method});
  }
  for (Candidate& candidate : found) {
    auto parameters = static_cast<jobjectArray>(env->CallObjectMethod(candidate.method, reflect.parameters));
    for (jsize i = 0; i < env->GetArrayLength(parameters); ++i) {
      candidate.parameters.push_back(static_cast<jclass>(env->GetObjectArrayElement(parameters, i)));
      candidate.descriptors.push_back(Descriptor(env, reflect, candidate.parameters.back()));
    }
    auto result = static_cast<jclass>(env->CallObjectMethod(candidate.method, reflect.returns));
    candidate.result = Descriptor(env, reflect, result);
  }
  return found;
}

// The one that each other fitting candidate could stand in for, if there is one.
const Candidate* MostSpecific(JNIEnv* env, const std::vector<const Candidate*>& fitting) {
  for (const Candidate* best : fitting) {
    if (std::ranges::all_of(fitting,
                            [&](const Candidate* other) { return IsAsSpecific(env, *best, *other); }))
      return best;
  }
  return nullptr;
}

void Widen(const std::string& kinds, const JavaCall& call, std::span<jvalue> values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const char to = kinds[i];
    if (const int* whole = std::get_if<int>(&call.arguments[i])) {
      if (to == 'J') values[i].j = *whole;
      if (to == 'F') values[i].f = static_cast<float>(*whole);
      if (to == 'D') values[i].d = *whole;
    } else if (const float* real = std::get_if<float>(&call.arguments[i]); real && to == 'D') {
      values[i].d = *real;
    }
  }
}

std::optional<StaticMethod> Search(JNIEnv* env, const Reflection& reflect, jclass type, const JavaCall& call,
                                   std::span<jvalue> values) {
  const std::vector<Candidate> named = Named(env, reflect, type, call);
  if (env->ExceptionCheck()) return std::nullopt;
  // As Java chooses: by the parameters alone, the return type only then checked.
  std::vector<const Candidate*> fitting;
  for (const Candidate& candidate : named) {
    bool takesAll = true;
    for (size_t i = 0; takesAll && i < values.size(); ++i)
      takesAll = Takes(env, candidate, i, call.arguments[i], values[i]);
    if (takesAll) fitting.push_back(&candidate);
  }
  const Candidate* chosen = MostSpecific(env, fitting);
  if (!chosen) {
    Log::Error(fmt::format("Java has no single static method {}.{} that takes these arguments ({} fit)",
                           call.className, call.method, fitting.size()));
    return std::nullopt;
  }
  if (chosen->result != ResultDescriptor(call.fallback)) {
    Log::Error(fmt::format("Java's static method {}.{} for these arguments returns {}, not {}",
                           call.className, call.method, chosen->result, ResultDescriptor(call.fallback)));
    return std::nullopt;
  }
  StaticMethod found{.signature = "("};
  for (const std::string& parameter : chosen->descriptors) {
    found.signature += parameter;
    found.kinds += parameter[0];
  }
  found.signature += ")" + chosen->result;
  found.id = env->GetStaticMethodID(type, call.method.c_str(), found.signature.c_str());
  return found.id ? std::optional(found) : std::nullopt;
}

// What the choice depends on: the method asked for and the classes of the arguments.
std::string Key(JNIEnv* env, const Reflection& reflect, const JavaCall& call,
                std::span<const jvalue> values) {
  std::string key = fmt::format("{}.{}/{}", call.className, call.method, call.fallback.index());
  for (size_t i = 0; i < values.size(); ++i) {
    const JavaArgument& argument = call.arguments[i];
    if (const auto* proxy = std::get_if<JavaProxy>(&argument)) {
      key += " " + proxy->interfaceName;
    } else if (std::holds_alternative<JavaObject>(argument)) {
      key += values[i].l ? " " + Descriptor(env, reflect, env->GetObjectClass(values[i].l)) : " null";
    } else {
      key += fmt::format(" #{}", argument.index());
    }
  }
  return key;
}

}  // namespace

std::optional<StaticMethod> StaticMethods::Find(JNIEnv* env, jclass type, const JavaCall& call,
                                                std::span<jvalue> values) {
  const Reflection& reflect = Reflect(env);
  const std::string key = Key(env, reflect, call, values);
  auto known = known_.find(key);
  if (known == known_.end()) {
    std::optional<StaticMethod> found = Search(env, reflect, type, call, values);
    if (!found) return std::nullopt;
    known = known_.emplace(key, *std::move(found)).first;
  }
  Widen(known->second.kinds, call, values);
  return known->second;
}

jfieldID FindStaticObjectField(JNIEnv* env, jclass type, const std::string& name) {
  const Reflection& reflect = Reflect(env);
  jobject field = env->CallObjectMethod(type, reflect.getField, ToJava(env, name));
  if (!field) return nullptr;
  const auto declared = static_cast<jclass>(env->CallObjectMethod(field, reflect.fieldClass));
  const bool isStatic = (env->CallIntMethod(field, reflect.fieldModifiers) & kStatic) != 0;
  if (!isStatic || !IsReference(Descriptor(env, reflect, declared))) {
    Log::Error(fmt::format("Java's field {} is no static object", name));
    return nullptr;
  }
  return env->FromReflectedField(field);
}

}  // namespace engine
