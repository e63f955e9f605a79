// Drawing what a target has read, as the game would draw it, in a small window off screen that lasts
// for the whole run: uploading and drawing are where a mesh or a picture too big for its reader's
// bounds would show.
#pragma once

#include "engine/assets/picture.h"

namespace engine {
class Object;
}

namespace fuzz {

// Draws a frame of the scene with a camera set back from what is below `stage`. Within a World.
void DrawScene(engine::Object& stage);

// Draws the picture on a box, which uploads it as the box's texture. Within a World.
void DrawPicture(engine::Picture picture);

}  // namespace fuzz
