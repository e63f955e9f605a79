// Move-only owners of OpenGL ES 3.0 resources, and the little state that drawing switches.
// Everything here but the default constructors needs a current context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/picture.h"
#include "engine/core/math.h"

namespace engine::gl {

// Owns one OpenGL name.
class Handle {
 public:
  using Deleter = void (*)(unsigned name);

  Handle() = default;
  Handle(unsigned name, Deleter deleter) : name_(name), deleter_(deleter) {}
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)), deleter_(other.deleter_) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~Handle() {
    if (name_) deleter_(name_);
  }

  unsigned Name() const { return name_; }

 private:
  unsigned name_ = 0;
  Deleter deleter_ = nullptr;
};

// A vertex and a fragment shader. The version line and the default precision are added to both.
class Program {
 public:
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;
  // The location to pass to SetUniform, which ignores the -1 of a uniform that is not used.
  int Uniform(const char* name) const;

 private:
  Handle program_;
};

// These set a uniform of the program in use.
void SetUniform(int location, int value);
void SetUniform(int location, float value);
void SetUniform(int location, Vec2 value);
void SetUniform(int location, Vec3 value);
void SetUniform(int location, Vec4 value);
void SetUniform(int location, const Mat4& value);
void SetUniform(int location, std::span<const Vec4> values);

// Pixels, from the bottom left.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Sampling {
  bool repeats = false;
  bool hasMipmaps = false;
};

class Texture {
 public:
  Texture() = default;
  Texture(const Picture& picture, Sampling sampling, int unit = 0);  // leaves it bound to the unit

  explicit operator bool() const { return texture_.Name() != 0; }
  void Bind(int unit = 0) const;
  // Overwrites the area whose top left corner is (x, y), of a texture without mipmaps.
  void Update(int x, int y, const Picture& picture);
  // Overwrites the area at (x, y), counted as `Update` counts, with that area of another texture
  // without mipmaps. Leaves this one bound to unit 0.
  void CopyFrom(const Texture& source, Area from, int x, int y);

 private:
  Handle texture_;
};

// One input of the vertex shader within an interleaved vertex.
struct Attribute {
  enum class Type { Float, UnitByte, SignedUnitByte, Byte };  // all reach the shader as floats
  int location;
  int count;
  Type type;
  size_t offset;  // bytes
};

enum class Shape { Triangles, Lines };

// Indexed vertices. `Upload` may be called again every frame.
class Geometry {
 public:
  Geometry() = default;
  Geometry(std::span<const Attribute> layout, size_t vertexSize);

  explicit operator bool() const { return array_.Name() != 0; }
  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
  // Draws with the program in use, and counts the draw in the frame's statistics.
  void Draw(size_t firstIndex, size_t indexCount, Shape shape = Shape::Triangles) const;

 private:
  Handle array_, vertexBuffer_, indexBuffer_;
};

// The default is what flat drawing wants. Blending takes colours multiplied by their alpha, so a
// shader adds light by writing an alpha of 0.
struct State {
  bool blends = true;
  bool testsDepth = false;
  bool writesDepth = false;
  bool cullsBackFaces = false;
  bool isMirrored = false;  // front faces wind the other way round
  bool isDecal = false;     // wins the depth test against the surface it lies on
  bool operator==(const State&) const = default;
};
void Apply(const State& state);

void SetViewport(Area area);
void SetScissor(Area area);
void ClearScissor();
void SetDepthRange(float nearest, float farthest);
void Clear(Color color);  // and the depth
void ClearDepth();
bool IsSoftware();  // the processor does the drawing
void Flush();
void Finish();
Picture ReadPixels(int width, int height);

// What has been drawn: the world's instance is `Service<gl::Statistics>()`.
struct Statistics {
  int draws = 0;
  int triangles = 0;
  std::map<std::string, double, std::less<>> passMs;  // by pass, only while passes are timed
  bool hasReadied = false;  // it readied what later frames show, and took longer for it
};

}  // namespace engine::gl
