// What a Graphic draws with. It takes shapes in the object's own space and gathers them into as
// few draws as it can.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/elements.h"
#include "engine/ui/patch_cache.h"

namespace engine {

class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 fraction;  // of the patch, from its bottom left
    Color color;
  };

  Painter();

  PatchCache& Patches() { return patches_; }

  // While it rehearses, graphics paint as usual, so that their pictures and letters are rasterised and
  // uploaded, but nothing is drawn.
  void Rehearse(bool rehearses) { rehearses_ = rehearses; }
  bool Rehearses() const { return rehearses_; }

  // What is drawn next belongs to this element.
  void Begin(const Element& element);

  // Pixels to a unit at which to rasterise. It moves in a few steps as the object is scaled.
  float Resolution() const { return resolution_; }
  bool Shows(const Box2& box) const { return !placement_.ToScreen(box).Overlap(clip_).IsEmpty(); }
  // The nearest point on a pixel's corner, if the object is neither turned nor scaled.
  Vec2 Snapped(Vec2 point) const;

  // A fan of triangles round the first corner.
  void Fan(const Patch& patch, std::span<const Corner> corners, bool isAdditive = false);
  void Quad(const Patch& patch, const Box2& box, const Box2& fractions, Color top, Color bottom,
            bool isAdditive = false);

  // Draws what has been gathered. A graphic that draws by itself calls this first, and may then
  // change any state but the viewport.
  void Flush();
  Color Tint() const { return tint_; }        // from the groups and the button that the element is in
  const Box2& Clip() const { return clip_; }  // screen pixels

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    glm::u8vec4 color;
    float greyness;
  };

  PatchCache patches_;
  gl::Program program_;
  gl::Geometry geometry_;

  Placement placement_;
  Color tint_ = kWhite;
  float greyness_ = 0;
  float resolution_ = 1;
  bool isOnPixelGrid_ = false;
  bool rehearses_ = false;

  Box2 clip_;
  std::shared_ptr<gl::Texture> texture_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
