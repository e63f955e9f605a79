// Opens and closes panels by identifier. A panel is built from its template when opened, under the child
// "Canvas" of the object "UI", and destroyed when closed.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "framework/object_state.h"
#include "framework/panels/ui_type.h"
#include "framework/singleton.h"

namespace framework {

class BaseUI;

class UIManager : public Singleton<UIManager> {
 public:
  using Types = std::vector<EnumUIType>;

  struct BackAction {
    engine::Ref<engine::Component> owner;
    std::function<void()> run;
  };

  std::vector<BackAction> PanelAction;    // what the back key does; the newest is last
  bool isCanCallEvent = true;             // the click lock is open
  int maxSortingOrder = 0;                // of the panels built on `BaseUI`
  engine::Ref<engine::Object> panelGame;  // the root of the in-battle screen that was opened last

  // The panel exists when these return. One that is open already, or has no template, is passed over.
  // Several are created last first.
  void OpenUI(EnumUIType uiType, const Params& uiObjParams = {});
  void OpenUI(const Types& uiTypes) { OpenUI(false, uiTypes, {}); }
  void OpenUI(bool _isCloseOthers, const Types& _uiTypes, const Params& _uiParams);
  void OpenUICloseOthers(const Types& uiTypes) { OpenUI(true, uiTypes, {}); }
  void OpenUICloseOthers(EnumUIType uiType, const Params& uiObjParams = {});

  // The object goes at the end of the step. Closing a panel that is not open does nothing.
  void CloseUI(EnumUIType _uiType);
  void CloseUI(EnumUIType _uiType, engine::Ref<engine::Object> _uiObj);
  void CloseUI(const Types& _uiTypes);
  void CloseUIAll();

  // Null when the panel is not open.
  engine::Object* GetUIObject(EnumUIType _uiType) const;
  template <typename T>
  T* GetUI(EnumUIType _uiType) const {
    const engine::Object* root = GetUIObject(_uiType);
    return root ? root->Get<T>() : nullptr;
  }

  Types OpenPanels() const;  // in the order of their identifiers

  // Reads a panel's pictures and models ahead of its first opening.
  void PreloadUI(EnumUIType _uiType);
  void PreloadUI(const Types& _uiTypes);

  // The canvas that panels are placed under. It throws when the scene has none.
  engine::Object& mParent();
  int& mMaxSortingOrder() { return maxSortingOrder; }
  bool& mIsCanCallEvent() { return isCanCallEvent; }

  static void SetSortingOrder(const engine::Object& panel,
                              const std::vector<engine::Ref<engine::Drawable>>& renderers);

  void AddBackAction(engine::Component& owner, std::function<void()> action);
  void RemoveBackAction(const engine::Component& owner);

 private:
  struct UIInfoData {
    EnumUIType UIType;
    UIPathDefines::Script ScriptType;
    std::string Path;
    Params UIParams;
  };

  void AsyncLoadData();
  engine::Object* FindParent();  // null, and a note in the log, when the scene has no canvas
  void CloseUIHandler(BaseUI& _sender, EnumObjectState _newState, EnumObjectState _oldState);

  std::map<EnumUIType, engine::Ref<engine::Object>> dicOpenUIs;
  std::vector<UIInfoData> stackOpenUIs;
  engine::Ref<engine::Object> parent;
};

inline void OpenUI(EnumUIType type) { UIManager::mInstance().OpenUI(type); }
inline void CloseUI(EnumUIType type) { UIManager::mInstance().CloseUI(type); }
inline bool IsOpen(EnumUIType type) { return UIManager::mInstance().GetUIObject(type) != nullptr; }

}  // namespace framework
