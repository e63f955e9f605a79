// A glTF 2.0 model converted to game space, and its copies as trees of objects.
//
//   Object& body = AddModel(root, "models/figures/walker.glb");
//   AddModelNode(root, "models/props/debris.glb", "plank");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"

namespace engine {

class Object;

struct ModelNode {
  std::string name;
  Vec3 position{0};  // all three relative to the parent
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  std::vector<int> children;        // indices into Model::nodes, as are the bones
  MeshPtr mesh;                     // empty for bones and anchors
  std::vector<Material> materials;  // one for each sub-mesh
  std::vector<int> bones;           // one for each bind pose of a skinned mesh
};

struct Model {
  std::string path;
  std::vector<ModelNode> nodes;
  std::vector<int> roots;
  Clips clips;

  // Throws an Error when there is no node of that name.
  const ModelNode& Node(std::string_view name) const;

  // What the meshes of that node and of all those below it take up, in the node's own space: an empty
  // node of an editor's, with its mesh on a child, measures as its child does. Empty when none has a mesh.
  Bounds BoundsBelow(std::string_view name) const;
};

using ModelPtr = std::shared_ptr<const Model>;

// The model at `path` in the asset folder, read once and kept for the rest of the run. The next
// frame readies it on the GPU, so load what a battle will need while its loading screen is up.
// Throws an Error with the file's name and the reason when it is missing or damaged.
ModelPtr LoadModel(std::string_view path);

// Reads the model anew; its meshes and textures are freed with their last user. For scenery.
ModelPtr ReadModel(std::string_view path);

// Adds a child named after the file ("walker") with an object for each of the model's nodes below
// it. A node with a mesh gets a MeshRenderer, or a SkinnedRenderer tied to the new bones.
Object& AddModel(Object& parent, const Model& model);
Object& AddModel(Object& parent, std::string_view path);

// Adds one node with everything below it, at the parent's origin. A skinned mesh whose bones are
// left behind becomes a rigid one in its rest pose, such as a limb that was shot off.
Object& AddModelNode(Object& parent, const Model& model, std::string_view node);
Object& AddModelNode(Object& parent, std::string_view path, std::string_view node);

}  // namespace engine
