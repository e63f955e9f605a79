/*
 * Wraps OpenGL ES 3 for the renderer. Programs, textures and geometry create their OpenGL objects
 * in their constructors and hold them in handles that carry the matching delete function. The free
 * functions change the context's global state, and binding calls mostly leave their object bound,
 * so the order of calls matters. Everything here needs a current context.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine::gl {
namespace {

Handle Generate(void (*generate)(GLsizei, GLuint*), Handle::Deleter deleter) {
  GLuint name = 0;
  generate(1, &name);
  return {name, deleter};
}

Handle NewBuffer() {
  return Generate(glGenBuffers, [](unsigned name) { glDeleteBuffers(1, &name); });
}

// Does not check the result: a shader that failed to compile also fails the link, and Program then
// reports the logs.
Handle Compile(GLenum stage, std::string_view body) {
  Handle shader(glCreateShader(stage), glDeleteShader);
  // The version must come before all other code, so the bodies are written without it. Fragment
  // shaders have no default precision for floats in ES.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
  const char* text = source.c_str();
  glShaderSource(shader.Name(), 1, &text, nullptr);
  glCompileShader(shader.Name());
  return shader;
}

std::string LogOf(const Handle& handle, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  // Zero-filled, so it reads as an empty text if nothing is written. Longer logs are cut off.
  std::array<char, 2048> log{};
  read(handle.Name(), log.size(), nullptr, log.data());
  return log.data();
}

// A part of the bound texture.
void Overwrite(int x, int y, const Picture& picture) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
}

bool IsOpaque(const Picture& picture) {
  return std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Five bits of red and blue and six of green, with an ordered dither that keeps gradients smooth.
std::vector<uint16_t> To565(const Picture& picture) {
  constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  std::vector<uint16_t> packed(picture.pixels.size());
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Lies strictly between 0 and 1, so black stays 0 and full white stays at the top value.
      const float offset = (static_cast<float>(kDither[y % 4][x % 4]) + 0.5f) / 16;
      // Truncates after adding the offset, so the average over a 4 by 4 block stays close to the
      // true value. For 128 with a top of 31 the exact result is 15.56: nine of the sixteen
      // offsets lift it to 16 and seven leave it at 15.
      const auto quantise = [offset](uint8_t value, int top) {
        return std::min(top, static_cast<int>(static_cast<float>(value * top) / 255 + offset));
      };
      const Pixel pixel = picture.At(x, y);
      packed[static_cast<size_t>(y) * picture.width + x] = static_cast<uint16_t>(
          quantise(pixel.r, 31) << 11 | quantise(pixel.g, 63) << 5 | quantise(pixel.b, 31));
    }
  }
  return packed;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

GLenum ComponentType(Attribute::Type type) {
  if (type == Attribute::Type::Float) return GL_FLOAT;
  return type == Attribute::Type::SignedUnitByte ? GL_BYTE : GL_UNSIGNED_BYTE;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : program_(glCreateProgram(), glDeleteProgram) {
  const Handle vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(program_.Name(), vertex.Name());
  glAttachShader(program_.Name(), fragment.Name());
  glLinkProgram(program_.Name());
  // An attached shader outlives its deletion until the program goes too. Detached, both are freed
  // when their handles go out of scope.
  for (const Handle* shader : {&vertex, &fragment}) glDetachShader(program_.Name(), shader->Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.Name(), GL_LINK_STATUS, &linked);
  if (linked) return;
  throw Error("a shader does not build: {}{}{}", LogOf(vertex, glGetShaderInfoLog),
              LogOf(fragment, glGetShaderInfoLog), LogOf(program_, glGetProgramInfoLog));
}

void Program::Use() const { glUseProgram(program_.Name()); }
// Gives -1 for a name the linked program does not use. Setting a uniform at -1 is silently
// ignored, so callers need no check.
int Program::Uniform(const char* name) const { return glGetUniformLocation(program_.Name(), name); }

// These all write to the program in use, so call Program::Use first.
void SetUniform(int location, int value) { glUniform1i(location, value); }
void SetUniform(int location, float value) { glUniform1f(location, value); }
void SetUniform(int location, Vec2 value) { glUniform2fv(location, 1, &value.x); }
void SetUniform(int location, Vec3 value) { glUniform3fv(location, 1, &value.x); }
void SetUniform(int location, Vec4 value) { glUniform4fv(location, 1, &value.x); }
// glm and OpenGL both store matrices by column, so nothing is transposed.
void SetUniform(int location, const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x); }
void SetUniform(int location, std::span<const Vec4> values) {
  // An empty span has no first element to point at.
  if (!values.empty()) glUniform4fv(location, static_cast<GLsizei>(values.size()), &values[0].x);
}

Texture::Texture(const Picture& picture, Sampling sampling, int unit)
    : texture_(Generate(glGenTextures, [](unsigned name) { glDeleteTextures(1, &name); })) {
  Bind(unit);
  const auto longerSide = static_cast<unsigned>(std::max(picture.width, picture.height));
  // One level for each halving down to a single pixel: a longer side of 256 gives 9 levels, and so
  // does 300. The storage made below is fixed in size and format from then on.
  const auto levels = static_cast<GLsizei>(sampling.hasMipmaps ? std::bit_width(longerSide) : 1);
  // Software OpenGL keeps textures in main memory. Opaque surfaces are half the size in 16 bits, and
  // under lightmaps and fog look no different; pictures that are shown as they are keep all 32.
  if (sampling.hasMipmaps && IsOpaque(picture)) {
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGB565, picture.width, picture.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                    To565(picture).data());
  } else {
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture.width, picture.height);
    Overwrite(0, 0, picture);
  }
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Blending two mipmaps would double the cost of a texture on software OpenGL.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // Must follow the upload, since the smaller levels are computed from the largest.
  if (sampling.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// Leaves this unit active, so later texture calls act on this texture until something else is
// bound.
void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
}

void Texture::Update(int x, int y, const Picture& picture) {
  Bind();
  Overwrite(x, y, picture);
}

// Copies within OpenGL, without bringing the pixels back to the program. The source is attached to
// a temporary framebuffer that is bound for reading only, so the target being drawn to stays as it
// is.
void Texture::CopyFrom(const Texture& source, Area from, int x, int y) {
  GLint drawnFrom = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawnFrom);
  const Handle reading = Generate(glGenFramebuffers, [](unsigned name) { glDeleteFramebuffers(1, &name); });
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reading.Name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.texture_.Name(), 0);
  Bind();
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, from.x, from.y, from.width, from.height);
  // The earlier binding is put back so that later reads, such as ReadPixels, see the framebuffer
  // they expect.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawnFrom));
}

Geometry::Geometry(std::span<const Attribute> layout, size_t vertexSize)
    : array_(Generate(glGenVertexArrays, [](unsigned name) { glDeleteVertexArrays(1, &name); })),
      vertexBuffer_(NewBuffer()),
      indexBuffer_(NewBuffer()) {
  // The vertex array remembers the index buffer and, for each attribute, the vertex buffer and its
  // layout. Draw therefore binds nothing else.
  glBindVertexArray(array_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Name());
  for (const Attribute& attribute : layout) {
    // Unit types are scaled on the way to the shader: an unsigned 255 arrives as 1, a signed 127
    // as 1.
    const bool isUnit =
        attribute.type == Attribute::Type::UnitByte || attribute.type == Attribute::Type::SignedUnitByte;
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.count, ComponentType(attribute.type), isUnit,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  glBindVertexArray(array_.Name());
  // Unlike the index buffer, this binding is not part of the vertex array, so it must be made
  // again here.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Name());
  // Replaces the whole contents, so each upload may differ in size from the last.
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount, Shape shape) const {
  glBindVertexArray(array_.Name());
  // OpenGL wants the start in bytes, passed as a pointer: first index 6 becomes 24.
  glDrawElements(shape == Shape::Lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                 GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  Statistics& statistics = Service<Statistics>();
  ++statistics.draws;
  if (shape == Shape::Triangles) statistics.triangles += static_cast<int>(indexCount / 3);
}

// Sets every switch each time, so the result does not depend on what was drawn before.
void Apply(const State& state) {
  Switch(GL_BLEND, state.blends);
  // Expects colours already multiplied by their alpha. A colour with zero alpha is then purely
  // added, as light would be.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, state.testsDepth);
  // Equality must pass: the sky is drawn at depth 1, the same value the clear leaves.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.writesDepth);
  Switch(GL_CULL_FACE, state.cullsBackFaces);
  glFrontFace(state.isMirrored ? GL_CCW : GL_CW);  // space is left-handed
  Switch(GL_POLYGON_OFFSET_FILL, state.isDecal);
  // Pulls decals slightly towards the eye, so they win against the surface they lie on. Without
  // the switch above it has no effect.
  glPolygonOffset(-1, -4);
}

void SetViewport(Area area) { glViewport(area.x, area.y, area.width, area.height); }

// The scissor limits clears as well as drawing, so whatever must be cleared as a whole is cleared
// before this or after ClearScissor.
void SetScissor(Area area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
}

void ClearScissor() { glDisable(GL_SCISSOR_TEST); }
void SetDepthRange(float nearest, float farthest) { glDepthRangef(nearest, farthest); }

// Depth and stencil share one buffer, which is cleared fastest as a whole.
void Clear(Color color) {
  // A clear obeys the depth mask. If the last state applied had turned depth writing off, the old
  // depths would survive.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool IsSoftware() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

void Flush() { glFlush(); }
void Finish() { glFinish(); }

Picture ReadPixels(int width, int height) {
  Picture picture = Picture::Filled(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL delivers the bottom row first, so rows are swapped from the outside in. With a height
  // of 5, rows 0 and 4 and rows 1 and 3 trade places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
  }
  // Blending leaves arbitrary alpha in the framebuffer, which would make parts of the picture
  // see-through.
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace engine::gl
