// The gun store, the level-up page and the side views, and the pieces of them that other screens carry.
#pragma once

#include "content/kit/widget.h"
#include "rewards/discount/recommend_panel.h"

namespace content {

void RegisterStore();

// The role level and its experience, 250 x 56; place it with `At`. It performs the level-ups, so only one
// may be on screen.
ui::Widget AddLevelBar(engine::Object& parent);

// The hero in 3D, standing on the widget's place, `height` canvas units tall. He looks about now and then.
ui::Widget AddHero(engine::Object& parent, float height);

// The hidden page "recommendPage", whose countdown copies the text of `discountTimeStr`.
rewards::RecommendPanel& AddDiscountPopup(engine::Object& parent, engine::Ref<engine::Text> discountTimeStr);

}  // namespace content
