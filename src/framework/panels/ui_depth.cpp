/*
 * Gives the panel at index i the even order 2 * i and its renderers the odd one above it: panel 1
 * gets 2, its renderers 3, and panel 2 gets 4.
 */
#include "framework/panels/ui_depth.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/canvas.h"

namespace framework {

using namespace engine;

void UIDepth::OnStart() {
  for (int i = 0; i < std::ssize(panelRTFs); ++i) {
    Object& panel = *panelRTFs[i];
    panel.GetOrAdd<Canvas>().sortingOrder = 2 * i;
    SetChangeRendersDepth(panel, panel.GetAllInChildren<Drawable>(Among::kAll));
  }
}

void UIDepth::SetChangeRendersDepth(Object& panelRTF, const std::vector<Ref<Drawable>>& renderers) const {
  // Looked up before any renderer is touched, so an unlisted panel throws and changes nothing.
  const auto found = std::ranges::find(panelRTFs, Ref(panelRTF));
  if (found == panelRTFs.end())
    throw std::invalid_argument(panelRTF.name + " is not one of the stacked panels");
  for (const auto& renderer : renderers) {
    renderer->sortingOrder = 2 * static_cast<int>(found - panelRTFs.begin()) + 1;
  }
}

}  // namespace framework
