// The pieces that the store, its pop-ups and the side views are made of.
#pragma once

#include <string>
#include <vector>

#include "content/kit/kit.h"
#include "engine/assets/yaml.h"

namespace content {

void BuildGunStore(engine::Object& root);
void BuildLevelUpPage(engine::Object& root);
void BuildGunUpgradeView(engine::Object& root);
void BuildSkinCarousel(engine::Object& root);
void BuildRoleView(engine::Object& root);
void BuildColumnPage(engine::Object& root);

engine::Yaml StoreTuning();

std::string GunFileName(int gunId);  // "uzi"
engine::Sprite GunPortrait(int gunId);

// The backdrop, top bar and back button of a whole screen. Returns the button.
ui::Widget AddScreenFrame(engine::Object& root, ui::Scenery scenery, std::string title);

// A pool of light. What is put into the returned holder is drawn in 3D, round its middle.
ui::Widget AddShowcase(engine::Object& parent, engine::Vec2 place, float width);

// A gun from the side, as large as fits into `size`, in a holder that may be turned and scaled.
engine::Object& AddGunModel(engine::Object& showcase, const std::string& fileName, engine::Vec2 size);
void Sway(engine::Object& model);

// Five stars, and the two pictures that they may show.
std::vector<engine::Ref<engine::Image>> AddStars(engine::Object& row, float size);
std::vector<engine::Sprite> StarPictures();

// An icon and a name at the left of a card's line `y`. Returns the value, which stands at `valueX`.
ui::Widget AddStat(engine::Object& card, const std::string& name, const engine::Sprite& icon,
                   std::string title, float y, float valueX);
// An arrow and, at `x`, what the value becomes.
ui::Widget AddNextStat(engine::Object& column, std::string name, float x, float y);

// A crossed-out price, `width` wide.
ui::Widget AddOldPrice(engine::Object& parent, std::string name, float width);

// A hidden burst of stars that goes off each time it is shown.
ui::Widget AddStarBurst(engine::Object& parent, std::string name);

}  // namespace content
