#include "engine/render/warm_up.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/assets/cache.h"
#include "engine/assets/model.h"
#include "engine/core/service.h"
#include "engine/render/scene_painter.h"

namespace engine {
namespace {

struct Loading {
  bool hasReadied = false;  // in this frame
  bool hasLeftScraps = false;
  int framesSinceCheck = 0;
};

// Collects single triangles, and draws them where the frame will paint over them.
class Rehearsal {
 public:
  void AddTriangle(MeshDraw draw, size_t subMesh, const Material& material) {
    draw.part = draw.mesh->subMeshes[subMesh];
    draw.part.indexCount = std::min(draw.part.indexCount, 3u);
    draw.material = &material;
    (draw.IsBlended() ? queue_.blended : queue_.opaque).push_back(std::move(draw));
  }

  // As it is, fading out, and if it is a figure, coated with ice.
  void AddNode(const ModelNode& node) {
    const size_t boneRowCount = node.bones.empty() ? 0 : 3;
    for (size_t index = 0; index < node.materials.size(); ++index) {
      for (float alpha : {1.f, 0.5f}) {
        AddTriangle({.mesh = node.mesh, .tint = {1, 1, 1, alpha}, .boneRowCount = boneRowCount}, index,
                    node.materials[index]);
      }
    }
    if (boneRowCount > 0) AddTriangle({.mesh = node.mesh, .boneRowCount = boneRowCount}, 0, ice_);
  }

  void AddSprite(const SpriteLook& look) {
    queue_.runs.push_back({.look = &look, .firstQuad = queue_.quads.size(), .quadCount = 1});
    queue_.quads.push_back(MakeQuad(kZero, kRight * 0.01f, kUp * 0.01f, kWhite));
  }

  bool IsEmpty() const { return queue_.opaque.empty() && queue_.blended.empty() && queue_.runs.empty(); }

  void Perform() {
    queue_.boneRows.assign(3, Vec4(0));
    Service<ScenePainter>().PaintOpaque(queue_);
    Service<ScenePainter>().PaintBlended(queue_);
  }

 private:
  const Material ice_ = IceMaterial();
  DrawQueue queue_{View(Mat4(1), Mat4(1)), {}};
};

}  // namespace

void WarmUpFreshAssets() {
  const std::vector<ModelPtr> models = Service<Cache<Model>>().TakeFresh();
  std::vector<SpriteLook> looks;
  for (TexturePtr& texture : Service<Cache<Texture>>().TakeFresh()) looks.push_back({std::move(texture)});
  if (models.empty() && looks.empty()) return;
  looks.emplace_back();  // the soft dot

  Rehearsal rehearsal;
  for (const ModelPtr& model : models) {
    for (const ModelNode& node : model->nodes) rehearsal.AddNode(node);
  }
  for (const SpriteLook& look : looks) rehearsal.AddSprite(look);
  rehearsal.Perform();
  Service<Loading>().hasReadied = true;
}

void WarmUpScenery(std::span<Object* const> objects, const Atmosphere& atmosphere) {
  Rehearsal rehearsal;
  for (const Object* object : objects) {
    const auto* renderer = object->Get<MeshRenderer>();
    if (!renderer || !renderer->IsRunning() || !renderer->mesh || renderer->materials.empty()) continue;
    const Texture* lightmap = atmosphere.Lightmap(renderer->lightmapIndex);
    if (!lightmap || Service<ScenePainter>().HasDrawn(*renderer->mesh)) continue;
    for (size_t index = 0; index < renderer->mesh->subMeshes.size(); ++index) {
      for (bool catchesFlash : {false, true}) {
        rehearsal.AddTriangle({.mesh = renderer->mesh, .lightmap = lightmap, .catchesFlash = catchesFlash},
                              index, renderer->MaterialOf(index));
      }
    }
  }
  if (rehearsal.IsEmpty()) return;
  rehearsal.Perform();
  NoteScraps();
}

void NoteScraps() {
  Service<Loading>().hasReadied = true;
  Service<Loading>().hasLeftScraps = true;
}

// Decoded pictures are freed once uploaded, but the window has told the heap to keep what is freed.
// The next frame is slow while the driver gets its scratch memory back, so the heap is trimmed only
// after loading, and when what lies free in it has grown well beyond a frame's scratch memory.
bool TidyMemory() {
  constexpr int kFramesBetweenChecks = 120;
  constexpr size_t kMostKeptFree = 24 << 20;  // bytes
  Loading& loading = Service<Loading>();
  bool trims = std::exchange(loading.hasLeftScraps, false);
  if (trims) glReleaseShaderCompiler();
#ifdef __GLIBC__
  if (++loading.framesSinceCheck >= kFramesBetweenChecks) {
    loading.framesSinceCheck = 0;
    trims = trims || mallinfo2().fordblks > kMostKeptFree;
  }
  if (trims) malloc_trim(0);
#endif
  return std::exchange(loading.hasReadied, false);
}

}  // namespace engine
