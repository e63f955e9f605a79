// A small bubble with one line of text.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace framework {

class TipText : public engine::Component {
 public:
  engine::Ref<engine::Text> tip;
};

}  // namespace framework
