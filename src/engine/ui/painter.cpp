/*
 * Turns shapes given in an object's own space into screen-pixel vertices and gathers them until
 * the texture or the clip box changes, when Flush makes one draw of them. Begin comes before an
 * element's shapes, since Fan bakes its placement, tint and greyness into each vertex. Elements
 * that differ in just those can therefore share a draw.
 */
#include "engine/ui/painter.h"

#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressedLight = 0.82f;
constexpr float kDisabledLight = 0.8f;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float greyness;
uniform vec2 screenSize;
out highp vec2 vUv;
out vec4 vColor;
flat out float vGreyness;
void main() {
  vUv = uv;
  vColor = color;
  vGreyness = greyness;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in highp vec2 vUv;
in vec4 vColor;
flat in float vGreyness;
out vec4 result;
void main() {
  vec4 color = texture(picture, vUv) * vColor;
  result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vGreyness), color.a);
})";

// Few steps, so that a pulse or a pop does not rasterise a picture anew in every frame.
float ScaleStep(float scale) {
  if (scale < 0.5f) return 0.5f;
  if (scale < 1.15f) return 1;
  return scale < 1.7f ? 1.5f : 2.5f;
}

}  // namespace

Painter::Painter() : program_(kVertexShader, kFragmentShader) {
  using Type = gl::Attribute::Type;
  const gl::Attribute layout[] = {{0, 2, Type::Float, offsetof(Vertex, position)},
                                  {1, 2, Type::Float, offsetof(Vertex, uv)},
                                  {2, 4, Type::UnitByte, offsetof(Vertex, color)},
                                  {3, 1, Type::Float, offsetof(Vertex, greyness)}};
  geometry_ = gl::Geometry(layout, sizeof(Vertex));
}

void Painter::Begin(const Element& element) {
  // Flush takes its scissor from clip_, so what was gathered must be drawn before the new box
  // replaces it.
  if (element.clip.min != clip_.min || element.clip.max != clip_.max) Flush();
  clip_ = element.clip;
  placement_ = element.placement;

  const float unit = Canvas::PixelsPerUnit();
  const glm::mat2& axes = placement_.axes;
  // Measured before a press shrinks the axes, so a pressed button keeps its rasterised pictures.
  // At 2 pixels a unit, an object scaled by 1.2 has axes 2.4 long; the ratio 1.2 steps to 1.5 and
  // gives 3.
  resolution_ = unit * ScaleStep(std::max(glm::length(axes[0]), glm::length(axes[1])) / unit);
  isOnPixelGrid_ = glm::distance(axes[0], Vec2(unit, 0)) + glm::distance(axes[1], Vec2(0, unit)) < 1e-3f;

  const float light = element.isPressed ? kPressedLight : element.isDisabled ? kDisabledLight : 1;
  tint_ = {Vec3(light), element.alpha};
  greyness_ = element.isDisabled;
  if (element.isPressed) {
    // The origin keeps 93% of its distance from the press centre, so the object shrinks about that
    // point: with the centre at 100, an origin at 200 moves to 193.
    placement_ = {axes * kPressedScale, glm::mix(element.pressCenter, placement_.origin, kPressedScale)};
    isOnPixelGrid_ = false;
  }
}

Vec2 Painter::Snapped(Vec2 point) const {
  if (!isOnPixelGrid_) return point;
  const Vec2 pixels = placement_.ToScreen(point);
  // On the grid resolution_ equals the pixels to a unit, so dividing by it turns the pixel shift
  // back into units.
  return point + (glm::floor(pixels + 0.501f) - pixels) / resolution_;
}

void Painter::Fan(const Patch& patch, std::span<const Corner> corners, bool isAdditive) {
  if (rehearses_) return;
  if (patch.texture != texture_) {
    Flush();
    texture_ = patch.texture;
  }
  const auto first = static_cast<uint32_t>(vertices_.size());
  for (const Corner& corner : corners) {
    const Color color = glm::clamp(corner.color * tint_, 0.f, 1.f);
    // Premultiplied, as the cache's patches are. Under premultiplied blending an alpha of 0 leaves
    // the background whole, so the colour is added to it.
    const Color blended{Vec3(color) * color.a, isAdditive ? 0 : color.a};
    vertices_.push_back({placement_.ToScreen(corner.position), patch.uv.At(corner.fraction),
                         glm::u8vec4(blended * 255.f + 0.5f), greyness_});
  }
  // Four corners starting at vertex 8 give 8, 9, 10 and 8, 10, 11; fewer than three give no
  // triangle.
  for (uint32_t last = first + 2; last < vertices_.size(); ++last) {
    indices_.insert(indices_.end(), {first, last - 1, last});
  }
}

void Painter::Quad(const Patch& patch, const Box2& box, const Box2& fractions, Color top, Color bottom,
                   bool isAdditive) {
  const auto corner = [&](Vec2 at) { return Corner{box.At(at), fractions.At(at), at.y > 0 ? top : bottom}; };
  const Corner corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  Fan(patch, corners, isAdditive);
}

void Painter::Flush() {
  if (!indices_.empty()) {
    const glm::ivec2 low(glm::round(clip_.min));
    // Both edges are rounded before subtracting, so that neighbouring clip boxes meet: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide.
    const glm::ivec2 size = glm::ivec2(glm::round(clip_.max)) - low;
    gl::Apply({});
    gl::SetScissor({low.x, low.y, size.x, size.y});
    program_.Use();
    gl::SetUniform(program_.Uniform("screenSize"), Screen::Size());
    texture_->Bind();
    geometry_.Upload(std::as_bytes(std::span(vertices_)), indices_);
    geometry_.Draw(0, indices_.size());
    gl::ClearScissor();
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
