// The real Java side: a virtual machine reached through JNI. It is the library engine_jvm, which is built
// only where there is a JDK.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/java.h"

namespace engine {

// A process has one machine, started by the first call with that call's class path, and one
// connection to it at a time. Throws Error when it does not start.
std::unique_ptr<JavaSide> ConnectToJvm(const std::string& classPath);

}  // namespace engine
