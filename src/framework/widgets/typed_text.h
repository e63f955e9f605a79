// Text that appears letter by letter.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace framework {

// The first letter shows at once and at most one a step after it. It runs in real time, so also in a pause.
engine::Routine TypeText(engine::Ref<engine::Text> label, std::string text, float secondsPerLetter);

}  // namespace framework
