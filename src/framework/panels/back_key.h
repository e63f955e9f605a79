// The device's back key: it runs the back action of the panel or page that was shown last.
#pragma once

#include "engine/scene/object.h"

namespace framework {

// Watches the key for the whole run. It does nothing while the loading panel is open.
class UIStart : public engine::Component {
 public:
  static inline engine::Ref<UIStart> instance;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

// The base of a panel or page whose `SetBack` answers the key while it is enabled. An override of
// `OnEnable` or `OnDisable` must call the one here.
class BackKeyPanel : public engine::Component {
 public:
  virtual void SetBack() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // A page that takes a while to close calls this as it starts to: from then on the key goes to what is
  // under it, so that two quick presses do two things, as two slow ones would.
  void LetGoOfBackKey();
};

}  // namespace framework
