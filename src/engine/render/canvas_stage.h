// Shows 3D models and particles among the menus. Whatever hangs below its object is drawn at its place
// in the canvas's order, like an image: later siblings and pop-ups cover it.
//
//   Object& stage = card.AddChild("stage");
//   stage.Add<CanvasStage>();
//   AddModel(stage, "models/guns/uzi.glb").SetLocalScale(400);  // a metre is 400 canvas units
#pragma once

#include "engine/render/environment.h"
#include "engine/ui/graphic.h"

namespace engine {

// Lengths are canvas units and z points into the screen. A point at z = 0 shows exactly where an image
// at its x and y would, on any screen. There is no fog. The graphic's colour tints everything.
class CanvasStage : public Graphic {
 public:
  Lighting lighting{.sunDirection = {0.4f, -0.6f, 0.7f},
                    .sun = {0.7f, 0.66f, 0.58f, 1},
                    .sky = {0.8f, 0.82f, 0.88f, 1},
                    .ground = {0.55f, 0.5f, 0.48f, 1}};
  float eyeDistance = 1200;  // straight in front of its object; nearer gives a stronger perspective

  void Paint(Painter& painter, const Box2& box) const override;
};

}  // namespace engine
