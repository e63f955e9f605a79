// The one shader of the 3D view, built in variants that hold only the features that a draw needs:
// on software OpenGL every instruction that is left out is time won.
#pragma once

#include "engine/render/gl.h"

namespace engine {

struct SurfaceShader {
  // A variant is a sum of these. Without kLit and kLightmapped a surface is unlit.
  enum Feature : unsigned {
    kSkinned = 1 << 0,
    kLit = 1 << 1,
    kTextured = 1 << 2,
    kLightmapped = 1 << 3,
    kFlashLit = 1 << 4,  // a lightmapped surface near the flash; lit ones always take it
    kGlowTextured = 1 << 5,
    kCutout = 1 << 6,
    kBlended = 1 << 7,
  };
  enum Input { kPosition, kNormal, kColor, kUv, kLightmapUv, kBones, kWeights };
  enum Unit { kTextureUnit, kLightmapUnit, kGlowUnit };

  explicit SurfaceShader(unsigned features);

  gl::Program program;

  // Uniforms that are set once a view.
  int worldToClip = program.Uniform("worldToClip");
  int eye = program.Uniform("eye");
  int fogLine = program.Uniform("fogLine");
  int lights = program.Uniform("lights");
  int flashPlace = program.Uniform("flashPlace");
  int flashColor = program.Uniform("flashColor");
  // And once a draw.
  int world = program.Uniform("world");
  int bones = program.Uniform("bones");
  int color = program.Uniform("color");
  int ignoresVertexColor = program.Uniform("ignoresVertexColor");
  int glow = program.Uniform("glow");
  int textureGlow = program.Uniform("textureGlow");
  int rim = program.Uniform("rim");
  int fog = program.Uniform("fog");
  int textureOffset = program.Uniform("textureOffset");
  int lightmapArea = program.Uniform("lightmapArea");
  int cutoff = program.Uniform("cutoff");
  int coverage = program.Uniform("coverage");
};

}  // namespace engine
