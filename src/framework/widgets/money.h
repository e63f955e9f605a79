// Writes a price and the amount that it buys into two labels.
#pragma once

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace framework {

class Money : public engine::Component {
 public:
  engine::Ref<engine::Text> price, getNum;
  float priceText = 0, getNumText = 0;

 private:
  void OnStart() override {
    price->text = fmt::format("{}", priceText);
    getNum->text = fmt::format("{}", getNumText);
  }
};

}  // namespace framework
