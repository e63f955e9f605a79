// A gun's quality, as a row of stars.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace framework {

// Shows the first `count` of `stars`: with `pictures[0]` up to three, with `pictures[1]` from four on.
inline void ShowStars(const std::vector<engine::Ref<engine::Image>>& stars,
                      const std::vector<engine::Sprite>& pictures, int count) {
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->sprite = pictures[count <= 3 ? 0 : 1];
    stars[i]->object().SetActive(i < count);
  }
}

}  // namespace framework
