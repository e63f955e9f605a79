/*
 * Builds the GLSL of one variant from its feature bits: each bit becomes a define of 0 or 1, and
 * the #if blocks keep or drop the work. The vertex stage works out place, fog and, for lit
 * surfaces, light and rim; the fragment stage multiplies in textures and lightmap, adds glow and
 * mixes in fog last. Both stages get the same shared text, so their varyings match.
 */
#include "engine/render/surface_shader.h"

#include <fmt/format.h>

#include <string>

#include "engine/assets/mesh.h"

namespace engine {
namespace {

// In the order of the features' bits.
constexpr std::string_view kFeatureNames[] = {"SKINNED",   "LIT",           "TEXTURED", "LIGHTMAPPED",
                                              "FLASH_LIT", "GLOW_TEXTURED", "CUTOUT",   "BLENDED"};

// VARYING becomes "out" for vertices and "in" for fragments. The flash fades to nothing at its
// range: halfway there, 1 - 0.25 = 0.75, squared, leaves about 0.56 of it.
constexpr std::string_view kShared = R"(
uniform vec4 flashPlace;  // w is one over the square of its range
uniform vec3 flashColor;
uniform vec3 glow;

vec3 FlashLight(vec3 toFlash) {
  float near = max(1. - dot(toFlash, toFlash) * flashPlace.w, 0.);
  return flashColor * near * near;
}

VARYING vec3 surfaceColor;
VARYING float surfaceAlpha;
VARYING float fogAmount;
VARYING vec2 surfaceUv;
VARYING vec2 surfaceLightmapUv;
VARYING vec3 surfaceGlow;
VARYING vec3 surfaceToFlash;
)";

// A bone takes three rows, so bone 2 starts at row 6; skinned vertices go straight to the world by
// them and ignore `world`. An `ignoresVertexColor` of 1 lifts the vertex colour to white. Under a
// perspective, w is the depth: with fog from 10 to 30, a depth of 20 gives 20 / 20 - 0.5 = 0.5.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 lightmapUv;
layout(location = 5) in vec4 boneIndices;
layout(location = 6) in vec4 boneWeights;

uniform mat4 worldToClip, world;
uniform vec4 bones[MAX_BONES * 3];
uniform vec4 lights[4];  // towards the sun; the colours of sun, sky and ground
uniform vec4 color, lightmapArea;
uniform vec3 eye, rim;
uniform vec2 fogLine, textureOffset;
uniform float ignoresVertexColor;

vec4 SkinRow(ivec4 rows) {
  return bones[rows.x] * boneWeights.x + bones[rows.y] * boneWeights.y +
         bones[rows.z] * boneWeights.z + bones[rows.w] * boneWeights.w;
}

void main() {
#if SKINNED
  ivec4 rows = ivec4(boneIndices) * 3;
  mat4x3 toWorld = transpose(mat3x4(SkinRow(rows), SkinRow(rows + 1), SkinRow(rows + 2)));
#else
  mat4x3 toWorld = mat4x3(world);
#endif
  vec3 place = toWorld * vec4(position, 1);
  gl_Position = worldToClip * vec4(place, 1);

  vec4 base = color * max(vertexColor, ignoresVertexColor);
  surfaceColor = base.rgb;
  surfaceAlpha = base.a;
  fogAmount = gl_Position.w * fogLine.x + fogLine.y;
  surfaceUv = uv + textureOffset;
  surfaceLightmapUv = lightmapUv * lightmapArea.xy + lightmapArea.zw;
  surfaceToFlash = flashPlace.xyz - place;
  surfaceGlow = glow;

#if LIT
  vec3 facing = normalize(toWorld * vec4(normal, 0));
  vec3 toFlash = flashPlace.xyz - place;
  float towardsFlash = dot(facing, toFlash) * inversesqrt(dot(toFlash, toFlash) + 1e-6);
  surfaceColor *= mix(lights[3].rgb, lights[2].rgb, facing.y * .5 + .5) +
                  lights[1].rgb * max(dot(facing, lights[0].xyz), 0.) +
                  FlashLight(toFlash) * (.6 + .4 * towardsFlash);
  float edge = 1. - abs(dot(facing, normalize(eye - place)));
  surfaceGlow += rim * (edge * edge * edge);
#endif
}
)";

// A lightmap value of 0.5 leaves the surface as it is, as it counts double. Glow is added after
// the light, so it shows in the dark. A fog.a of 0 clamps the veil away. Blended colour leaves
// already multiplied by its alpha.
constexpr std::string_view kFragment = R"(
uniform sampler2D picture, lightmap, glowPicture;
uniform vec4 fog;  // a is the most that it veils
uniform vec3 textureGlow;
uniform float cutoff;
uniform float coverage;  // 0 adds to what is behind
out vec4 pixel;

void main() {
  vec4 surface = vec4(surfaceColor, surfaceAlpha);
#if TEXTURED
  surface *= texture(picture, surfaceUv);
#endif
#if CUTOUT
  if (surface.a < cutoff) discard;
#endif
#if FLASH_LIT
  surface.rgb *= texture(lightmap, surfaceLightmapUv).rgb * 2. + FlashLight(surfaceToFlash);
#elif LIGHTMAPPED
  surface.rgb *= texture(lightmap, surfaceLightmapUv).rgb * 2.;
#endif
#if LIT
  surface.rgb += surfaceGlow;
#else
  surface.rgb += glow;
#endif
#if GLOW_TEXTURED
  surface.rgb += texture(glowPicture, surfaceUv).rgb * textureGlow;
#endif
  vec3 seen = mix(surface.rgb, fog.rgb, clamp(fogAmount, 0., fog.a));
#if BLENDED
  pixel = vec4(seen, coverage) * min(surface.a, 1.);
#else
  pixel = vec4(seen, 1);
#endif
}
)";

std::string Source(unsigned features, std::string_view varying, std::string_view body) {
  std::string source = fmt::format("#define VARYING {}\n#define MAX_BONES {}\n", varying, kMaxBones);
  // Features 12, for example, define TEXTURED and LIGHTMAPPED as 1 and the others as 0.
  for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    source += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
  }
  return source.append(kShared).append(body);
}

}  // namespace

SurfaceShader::SurfaceShader(unsigned features)
    : program(Source(features, "out", kVertex), Source(features, "in", kFragment)) {
  // Uniforms go to the program in use. The samplers' units stay with the program, so setting them
  // once is enough.
  program.Use();
  gl::SetUniform(program.Uniform("picture"), int{kTextureUnit});
  gl::SetUniform(program.Uniform("lightmap"), int{kLightmapUnit});
  gl::SetUniform(program.Uniform("glowPicture"), int{kGlowUnit});
}

}  // namespace engine
