// Draws the canvas into the current frame, over the whole Screen, and readies screens before they show.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace engine {

// Rasterises and uploads what the canvas is to draw in this frame and lacks, before anything is drawn.
// Software OpenGL finishes every draw that reads a sheet before it lets the sheet change, so a picture
// uploaded in mid-frame would cost the frame drawn so far once more.
void ReadyCanvas();

// Draws what ReadyCanvas readied, or what the canvas holds now when it was not called.
void DrawCanvas();

// Has the pictures and letters of a copy of the template, or of an object and all below it, readied at
// the next frame, hidden parts and clear ones included, and keeps them until `ForgetWarmCanvas`: a screen
// that opens later then costs its frame no pixels. The parts named in `leftOut` are not readied.
void WarmUpCanvas(const Template& screen, std::vector<std::string> leftOut = {});
void WarmUpCanvas(Object& part);
void ForgetWarmCanvas();

}  // namespace engine
