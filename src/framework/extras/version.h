// The place for what would differ between editions of the game. In this one nothing does.
#pragma once

#include "framework/panels/ui_type.h"
#include "framework/singleton.h"

namespace framework {

struct Defines {};

class Version : public Singleton<Version> {
 public:
  void OpenTop() {}
  void openUnderframe() {}
  void HideButton(EnumUIType /*uiType*/) {}
};

}  // namespace framework
