/*
 * Reads and writes the local transforms that a graph's clips move. Bind makes the channels in the
 * graph's order, so a state's channel numbers index them directly. Begin then picks the tracks and
 * lists what must be written, and Show writes it, so they have to be called in that order.
 */
#include "engine/animation/pose.h"

#include <utility>

namespace engine {
namespace {

Vec4 Read(const Object& node, Track::Property property) {
  if (property == Track::Property::Position) return {node.LocalPosition(), 0};
  if (property == Track::Property::Scale) return {node.LocalScale(), 0};
  const Quat rotation = node.LocalRotation();
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Write(Object& node, Track::Property property, Vec4 value) {
  if (property == Track::Property::Position) return node.SetLocalPosition(Vec3(value));
  if (property == Track::Property::Scale) return node.SetLocalScale(Vec3(value));
  // Mixing shortens a quaternion, hence the normalizing. The constructor takes w first, while the
  // vector holds it last.
  node.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
}

Vec4 Blend(Vec4 from, Vec4 to, float weight, Track::Property property) {
  const bool longWayRound = property == Track::Property::Rotation && glm::dot(from, to) < 0;
  return glm::mix(longWayRound ? -from : from, to, weight);
}

}  // namespace

void Pose::Bind(const StateGraph& graph, Object& root) {
  // Binding again in the middle of a clip would take the moved pose for the rest pose.
  if (!channels_.empty()) return;
  for (const auto& [name, property] : graph.Channels()) {
    Object* node = name.empty() ? &root : root.FindDescendant(name);
    Channel& channel = channels_.emplace_back(Channel{.node = node, .property = property});
    // The channel stays in the list without a node, so that the later indices still match the
    // graph's.
    if (!node) continue;
    channel.parent = node == &root ? nullptr : node->Parent();
    channel.rest = Read(*node, property);
  }
}

void Pose::Begin(const StateGraph::State& state, float fadeSeconds) {
  for (Channel& channel : channels_) channel.track = nullptr;
  for (size_t i = 0; i < state.channels.size(); ++i) {
    channels_[state.channels[i]].track = &state.clip->Tracks()[i];
  }

  changing_.clear();
  for (int index = 0; index < std::ssize(channels_); ++index) {
    Channel& channel = channels_[index];
    if (channel.track) channel.displaced = true;
    if (!channel.displaced || !IsAttached(channel)) continue;
    // Read from the node itself, so a fade that interrupts another starts from the half-blended
    // pose.
    channel.fadeFrom = Read(*channel.node, channel.property);
    changing_.push_back(index);
  }
  fadeSeconds_ = fadeSeconds;
  fadeElapsed_ = 0;
  fading_ = true;
}

void Pose::Show(float clipTime, float elapsedSeconds) {
  fadeElapsed_ += elapsedSeconds;
  // 0.03 of 0.12 seconds gives 0.25. A fade of 0 gives 1 without dividing.
  const float weight = fadeElapsed_ < fadeSeconds_ ? fadeElapsed_ / fadeSeconds_ : 1;
  for (const int index : changing_) {
    const Channel& channel = channels_[index];
    if (!IsAttached(channel)) continue;
    Vec4 value = channel.track ? channel.track->Sample(clipTime) : channel.rest;
    if (weight < 1) value = Blend(channel.fadeFrom, value, weight, channel.property);
    Write(*channel.node, channel.property, value);
  }
  // Runs once for each Begin, after the final values are written. Channels at rest or with a
  // single key cannot change any more and need no further writing.
  if (weight == 1 && std::exchange(fading_, false)) DropStillChannels();
}

void Pose::DropStillChannels() {
  std::erase_if(changing_, [this](int index) {
    Channel& channel = channels_[index];
    channel.displaced = channel.track != nullptr;
    return !channel.track || channel.track->times.size() == 1;
  });
}

bool Pose::IsAttached(const Channel& channel) {
  return channel.node && (!channel.parent || channel.node->Parent() == channel.parent);
}

}  // namespace engine
