// One of the publisher's other games, as the SDK describes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct GameShowData {
  int id = 0;
  std::string title;
  std::string icon;  // a picture's address, as are `img` and `banner`
  std::string description;
  std::string downloadUrl;
  std::string img;
  std::string banner;
  std::string packageName;
  bool isHorizontal = false;
  std::function<void(int position)> clickEvt;  // reports a click on this entry
};

using GameShowList = std::optional<std::vector<GameShowData>>;  // nothing: the SDK gave no list
using GameShowHandler = std::function<void(const GameShowList& list)>;

}  // namespace sdk
