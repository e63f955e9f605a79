#include "framework/widgets/typed_text.h"

namespace framework {

engine::Routine TypeText(engine::Ref<engine::Text> label, std::string text, float secondsPerLetter) {
  const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
  label->text.clear();
  for (std::size_t length = 1; length <= text.size(); ++length) {
    if (continuesLetter(text[length])) continue;
    label->text = text.substr(0, length);
    co_await engine::RealSeconds(secondsPerLetter);
  }
}

}  // namespace framework
