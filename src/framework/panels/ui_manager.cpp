/*
 * Keeps the map of open panels and is the one place that adds to it or erases from it. Opening
 * queues requests on a stack, which `AsyncLoadData` empties within the same call. Closing a panel
 * built on `BaseUI` goes through its `Release` and the state change that this reports; another
 * panel is destroyed directly. The canvas is looked up when first needed and kept.
 */
#include "framework/panels/ui_manager.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "framework/panels/base_ui.h"

namespace framework {

using namespace engine;

void UIManager::OpenUI(EnumUIType uiType, const Params& uiObjParams) {
  OpenUI(false, {uiType}, uiObjParams);
  // Null if the panel could not be created. The overloads that take a list leave `panelGame` as it
  // was.
  if (uiType == EnumUIType::GamePanel) panelGame = GetUIObject(uiType);
}

void UIManager::OpenUICloseOthers(EnumUIType uiType, const Params& uiObjParams) {
  OpenUI(true, {uiType}, uiObjParams);
}

void UIManager::OpenUI(bool _isCloseOthers, const Types& _uiTypes, const Params& _uiParams) {
  if (_isCloseOthers) CloseUIAll();
  for (const EnumUIType type : _uiTypes) {
    if (dicOpenUIs.contains(type)) continue;
    stackOpenUIs.push_back(
        {type, UIPathDefines::GetUIScriptByType(type), UIPathDefines::GetPrefabPathByType(type), _uiParams});
  }
  AsyncLoadData();
}

void UIManager::AsyncLoadData() {
  // A panel may open others while it is being created, which enters this loop again. Each request
  // is therefore taken off the stack before it is worked on; the inner call empties the rest and
  // the outer loop then ends.
  while (!stackOpenUIs.empty()) {
    const UIInfoData request = std::move(stackOpenUIs.back());
    stackOpenUIs.pop_back();
    const Template panelTemplate = Template::Find(request.Path);
    // Tested again, because a list such as {Top, Top} queues both requests before either is
    // recorded.
    if (!panelTemplate || dicOpenUIs.contains(request.UIType)) continue;
    Object* const canvas = FindParent();
    if (!canvas) continue;  // a scene without the canvas shows no panels
    // Recorded before it is activated, so that it may close itself, or be looked up, while it opens.
    Object& panel =
        panelTemplate.Instantiate(canvas, [&](Object& root) { dicOpenUIs[request.UIType] = root; });
    if (!panel.Get<BaseUI>() && request.ScriptType) request.ScriptType(panel);
    // Only a panel built on `BaseUI` receives the parameters.
    if (auto* base = panel.Get<BaseUI>()) base->SetUIWhenOpening(request.UIParams);
  }
}

void UIManager::CloseUI(EnumUIType _uiType) {
  if (const auto open = dicOpenUIs.find(_uiType); open != dicOpenUIs.end())
    return CloseUI(_uiType, open->second);
  DebugUtil::Debug("dicOpenUIs TryGetValue Failure! _uiType :" + ToString(_uiType));
}

// The `Ref` is taken by value: callers pass the one inside the map entry, which is erased along
// the way.
void UIManager::CloseUI(EnumUIType _uiType, Ref<Object> _uiObj) {
  if (BaseUI* base = _uiObj ? _uiObj->Get<BaseUI>() : nullptr) {
    // Listens only for the length of `Release`; `CloseUIHandler` erases the map entry when the
    // panel reports `Closing`.
    const auto ticket = base->StateChanged.add(std::bind_front(&UIManager::CloseUIHandler, this));
    base->Release();
    base->StateChanged.remove(ticket);
    return;
  }
  if (_uiObj) _uiObj->Destroy();
  // Also reached with a null `_uiObj`, so that the entry of an object that is already gone is
  // dropped.
  dicOpenUIs.erase(_uiType);
}

void UIManager::CloseUI(const Types& _uiTypes) {
  for (const EnumUIType type : _uiTypes) CloseUI(type);
}

void UIManager::CloseUIAll() {
  // Walks a copy, since each `CloseUI` erases from the map itself.
  for (const auto& [type, root] : std::map(dicOpenUIs)) CloseUI(type, root);
  dicOpenUIs.clear();
}

void UIManager::CloseUIHandler(BaseUI& _sender, EnumObjectState _newState, EnumObjectState) {
  if (_newState != EnumObjectState::Closing) return;
  Log::Info(ToString(_sender.GetUIType()));
  // The entry is found by the panel's own `GetUIType`, which must therefore equal the identifier
  // it was opened with.
  dicOpenUIs.erase(_sender.GetUIType());
}

Object* UIManager::GetUIObject(EnumUIType _uiType) const {
  const auto open = dicOpenUIs.find(_uiType);
  return open == dicOpenUIs.end() ? nullptr : open->second.Get();
}

UIManager::Types UIManager::OpenPanels() const {
  Types types;
  for (const auto& [type, root] : dicOpenUIs) {
    if (root) types.push_back(type);
  }
  return types;
}

void UIManager::PreloadUI(EnumUIType _uiType) {
  // A panel whose template is not found is skipped.
  if (const Template panel = Template::Find(UIPathDefines::GetPrefabPathByType(_uiType))) panel.Preload();
}

void UIManager::PreloadUI(const Types& _uiTypes) {
  for (const EnumUIType type : _uiTypes) PreloadUI(type);
}

Object& UIManager::mParent() {
  Object* const canvas = FindParent();
  if (!canvas) throw Error("The scene has no object \"UI\" with a child \"Canvas\"");
  return *canvas;
}

Object* UIManager::FindParent() {
  // Looked up again once the kept canvas is gone, as after a change of scene.
  if (!parent) parent = Object::FindInScene("UI/Canvas");
  if (!parent) DebugUtil::Debug("UIObj is null");
  return parent.Get();
}

void UIManager::SetSortingOrder(const Object& panel, const std::vector<Ref<Drawable>>& renderers) {
  for (const auto& renderer : renderers) renderer->sortingOrder = Canvas::SortingOrderOf(panel);
}

void UIManager::AddBackAction(Component& owner, std::function<void()> action) {
  PanelAction.push_back({owner, std::move(action)});
}

void UIManager::RemoveBackAction(const Component& owner) {
  // Takes out one action, the owner's oldest; an owner that added two keeps the newer.
  const auto found =
      std::ranges::find(PanelAction, &owner, [](const BackAction& action) { return action.owner.Get(); });
  if (found != PanelAction.end()) PanelAction.erase(found);
}

}  // namespace framework
