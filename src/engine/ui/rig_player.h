#pragma once

#include <algorithm>
#include <array>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace Engine {

struct Rig;
struct RigKey;
class CanvasGroup;

// Plays a keyframed rig, rigs/<key>.json, as child nodes named after its bones:
//
//   {"Bones": [{"Name": "lid", "Parent": "base", "Position": [0, 40], "Size": [400, 400],
//               "Pivot": [0.5, 0.5], "Scale": [1, 1], "Rotation": 0, "Alpha": 1, "Sprite":
//               "chest/green_lid"}],
//    "Skins": {"Blue": {"lid": "chest/blue_lid"}},
//    "Animations": [{"Name": "Open", "Duration": 1, "FrameRate": 30,
//                    "Tracks": {"lid": {"Y": [[0, 0], [0.4, 120, "OutBack"]]}}}]}
//
// Parents come before their children. A key is [time, value, ease into it]. "FrameRate" is optional:
// a slow motion posed 30 times a second leaves every other frame without a redraw. X, Y and Rotation add
// to the setup pose; Scale, ScaleX and ScaleY multiply it; Alpha replaces it.
class RigPlayer : public Component {
 public:
  // Throws AssetError.
  explicit RigPlayer(const std::string& key);

  // Replaces what is playing and queued. An unknown name throws.
  void SetAnimation(const std::string& name, bool loop);
  // Plays after what is queued; a loop before it ends with its current pass.
  void AddAnimation(const std::string& name, bool loop);
  // Stops in the current pose.
  void ClearTrack() { _queue.clear(); }
  // Jumps within what is playing, so that rigs side by side move out of step.
  void SetTime(float time) {
    if (!_queue.empty()) Begin(std::max(0.f, time));
  }
  std::string CurrentAnimation() const { return _queue.empty() ? "" : _queue.front().name; }
  std::vector<std::string> AnimationNames() const;
  float DurationOf(const std::string& name) const;

  // "default" is the bones' own sprites. False, and no change, for an unknown skin.
  bool SetSkin(const std::string& skin);
  // For hanging labels and the like on the rig.
  Node& Bone(const std::string& name);

  // With the animation's name; completion is raised after every pass.
  const Observable<std::string>& OnAnimationStart() const { return _started; }
  const Observable<std::string>& OnAnimationComplete() const { return _completed; }

 protected:
  void OnCreate() override { BuildBones(); }

 private:
  // X, Y, Rotation, ScaleX, ScaleY, Scale and Alpha.
  static constexpr size_t Channels = 7;
  struct Entry {
    std::string name;
    bool loop;
  };

  void Update() override;
  void BuildBones();
  void Begin(float time);
  void Pose();

  // What a bone is posed by: its node and the keys of each channel in the animation last posed.
  struct PosedBone {
    Ref<Node> node;
    Ref<CanvasGroup> group;
    std::array<const std::vector<RigKey>*, Channels> keys;
  };

  std::shared_ptr<const Rig> _rig;
  std::map<std::string, Ref<Node>> _bones;
  std::vector<PosedBone> _posed;
  // Only compared, to see when another animation is posed.
  const void* _posedAnimation = nullptr;
  std::deque<Entry> _queue;
  float _time = 0;
  int64_t _tick = -1;
  bool _resting = false;
  Subject<std::string> _started;
  Subject<std::string> _completed;
};

}  // namespace Engine
