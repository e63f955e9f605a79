// Puts a state machine's clips on its nodes, and cross-fades from one clip to the next.
#pragma once

#include <vector>

#include "engine/animation/state_graph.h"
#include "engine/scene/object.h"

namespace engine {

class Pose {
 public:
  // Finds the graph's nodes under `root` and remembers where they rest, the first time only.
  // A node that is missing, destroyed or given to another parent is left alone.
  void Bind(const StateGraph& graph, Object& root);

  // Begins a fade from the present pose to a state's. What its clip does not move goes to rest.
  void Begin(const StateGraph::State& state, float fadeSeconds);

  // Moves the fade on and shows the state at a time within its clip.
  void Show(float clipTime, float elapsedSeconds);

 private:
  struct Channel {
    Ref<Object> node;
    const Object* parent = nullptr;  // only compared; null for the root, which may go anywhere
    Track::Property property{};
    const Track* track = nullptr;  // of the current state; the graph owns it
    Vec4 rest{0};
    Vec4 fadeFrom{0};
    bool displaced = false;  // a clip has taken it from its rest
  };

  void DropStillChannels();
  static bool IsAttached(const Channel& channel);

  std::vector<Channel> channels_;
  std::vector<int> changing_;  // the channels that still have to be written
  float fadeSeconds_ = 0;
  float fadeElapsed_ = 0;
  bool fading_ = false;
};

}  // namespace engine
