/*
 * Turns each animation of a parsed glTF file into a Clip with one track per supported channel.
 * ReadKeys fills a track's times and mirrored values, and counts them against a limit shared by
 * the whole file.
 */
#include <map>

#include "engine/assets/gltf/file_internal.h"

namespace engine::gltf {
namespace {

const std::map<std::string, Track::Property> kProperties = {
    {"translation", Track::Property::Position},
    {"rotation", Track::Property::Rotation},
    {"scale", Track::Property::Scale},
};

Vec4 Mirror(Track::Property property, Vec4 value) {
  if (property == Track::Property::Rotation) return MirrorRotation(value);
  // A scale has no direction to mirror, so it passes unchanged.
  return property == Track::Property::Position ? Vec4(MirrorPoint(value), 0) : value;
}

void ReadKeys(const File& file, const tinygltf::AnimationSampler& sampler, Track& track) {
  // A spline's values stand between their two tangents, which a smooth track works out for itself.
  const bool isSpline = sampler.interpolation == "CUBICSPLINE";
  if (isSpline) track.interpolation = Interpolation::Smooth;
  if (sampler.interpolation == "STEP") track.interpolation = Interpolation::Step;
  const std::vector<Vec4>&times = ReadVectors(file, sampler.input),
        &values = ReadVectors(file, sampler.output);
  // Counted per track, so samplers that share an accessor pay for it each time, before the keys
  // are copied.
  Spend(file.keys, times.size() + values.size(), kMostKeys, "animations' keys");
  for (Vec4 time : times) track.times.push_back(time.x);
  track.values.reserve(track.times.size());
  // A spline holds three vectors per key, so six of them give the values at 1 and 4.
  for (size_t key = isSpline ? 1 : 0; key < values.size(); key += isSpline ? 3 : 1) {
    track.values.push_back(Mirror(track.property, values[key]));
  }
}

}  // namespace

Clips ReadClips(const File& file, const std::vector<ModelNode>& nodes) {
  Clips clips;
  for (const tinygltf::Animation& animation : file.animations) {
    Clip clip(animation.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const auto property = kProperties.find(channel.target_path);
      // Other targets, such as morph weights, are skipped.
      if (property == kProperties.end()) continue;
      Track track;
      track.node = At(nodes, channel.target_node, "animated node").name;
      // Must be set before ReadKeys, which picks the way to mirror by it.
      track.property = property->second;
      ReadKeys(file, At(animation.samplers, channel.sampler, "animation sampler"), track);
      clip.Add(std::move(track));
    }
    // A clip left without tracks is still added, so clips match the file's animations in number
    // and order.
    clips.push_back(std::make_shared<const Clip>(std::move(clip)));
  }
  return clips;
}

}  // namespace engine::gltf
