/*
 * Loads a rig, builds one node for each bone and poses the nodes from keyed tracks. The front of
 * _queue is the animation shown, even while it rests on its last pose; Update advances _time, and
 * Begin starts an entry. Pose samples the channels at _time and applies them on top of each bone's
 * own values. _posed and the rig's bones are matched by index, so their order must stay the same.
 */
#include "engine/ui/rig_player.h"

#include "engine/assets/assets.h"
#include "engine/core/game_time.h"
#include "engine/scene/stage.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

namespace Engine {

struct RigKey {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;

  // Reads a list of time, value and, if present, ease: [0.5, 10] keeps the default ease.
  friend void ReadJson(const Json& json, RigKey& key) {
    int index = 0;
    JsonTree::ForEachItem(json, [&](const Json& item) {
      index < 2 ? ReadJson(item, index == 0 ? key.time : key.value) : ReadJson(item, key.ease);
      ++index;
    });
  }
  [[maybe_unused]] friend void WriteJson(Json&, const RigKey&) {}
};

struct Rig {
  using Key = RigKey;
  using Tracks = std::map<std::string, std::vector<Key>>;

  struct Bone {
    std::string name, parent;
    Vec2 position{}, size{}, pivot{0.5f}, scale{1};
    float rotation = 0, alpha = 1;
    Sprite sprite;

    void Bind(JsonFields& field) {
      field.Required("Name", name);
      field("Parent", parent);
      field("Position", position);
      field("Size", size);
      field("Pivot", pivot);
      field("Scale", scale);
      field("Rotation", rotation);
      field("Alpha", alpha);
      field("Sprite", sprite);
    }
  };

  struct Animation {
    std::string name;
    float duration = 0;
    // Poses a slow motion less often, so that the frames between need no redraw; 0 is every frame.
    float frameRate = 0;
    // By bone name, then by channel name. Keys must rise in time, as Sample takes the first later
    // one as the next.
    std::map<std::string, Tracks> tracks;

    void Bind(JsonFields& field) {
      field.Required("Name", name);
      field.Required("Duration", duration);
      field("FrameRate", frameRate);
      field("Tracks", tracks);
    }
  };

  std::vector<Bone> bones;
  // By skin name, then by bone name: the sprite that replaces the bone's own.
  std::map<std::string, std::map<std::string, Sprite>> skins = {};
  std::vector<Animation> animations;

  void Bind(JsonFields& field) {
    field.Required("Bones", bones);
    field("Skins", skins);
    field("Animations", animations);
    // BuildBones makes the nodes in a single pass and looks each parent up among those already
    // made. The search covers only the bones before this one, so a bone that names itself fails
    // too.
    for (auto bone = bones.begin(); bone != bones.end(); ++bone) {
      if (!bone->parent.empty() &&
          std::ranges::find(bones.begin(), bone, bone->parent, &Bone::name) == bone) {
        throw JsonError("bone " + bone->name + " comes before its parent");
      }
    }
  }

  // The reference points into the rig, and Pose tells animations apart by this address.
  const Animation& Named(const std::string& name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found != animations.end() ? *found
                                     : throw std::invalid_argument("The rig has no animation " + name);
  }
};

namespace {

// What a pose reads, in this order.
constexpr std::array<const char*, 7> ChannelNames{"X", "Y", "Rotation", "ScaleX", "ScaleY", "Scale", "Alpha"};

// Holds the first value before the first key and the last value after the last. The list must not
// be empty, as its first key is read unchecked; Pose passes null instead.
float Sample(const std::vector<Rig::Key>* keys, float time, float unkeyed) {
  if (!keys) return unkeyed;
  const auto next = std::ranges::find_if(*keys, [&](const Rig::Key& key) { return key.time > time; });
  if (next == keys->begin()) return next->value;
  const Rig::Key& previous = *(next - 1);
  if (next == keys->end()) return previous.value;
  // The later key's ease shapes the way to it. Keys of 10 at time 1 and 20 at time 3 are halfway
  // at time 2, which InOutSine turns into 15. The divisor is above zero, since the previous key is
  // not later than the time and the next one is.
  return Lerp(previous.value, next->value,
              Evaluate(next->ease, (time - previous.time) / (next->time - previous.time)));
}

// A slow motion is posed on the ticks of one clock that all of them share, so that they change in
// the same frames and leave the frames between with nothing to draw.
bool IsSlow(const Rig::Animation& animation) {
  return animation.frameRate > 0 && animation.frameRate <= Stage::SlowMotionRate;
}

bool IsOnTick(const Rig::Animation& animation, int64_t& tick) {
  if (animation.frameRate <= 0) return true;
  if (IsSlow(animation)) {
    // Half the shared rate is noted as every 2 ticks; a rate that does not divide it evenly is
    // noted as 1.
    const float every = Stage::SlowMotionRate / animation.frameRate;
    Stage::NoteSlowMotion(every == std::floor(every) ? static_cast<int>(every) : 1);
  }
  return std::exchange(tick, static_cast<int64_t>(std::floor(Time::Now() * animation.frameRate))) != tick;
}

}  // namespace

RigPlayer::RigPlayer(const std::string& key)
    : _rig(std::make_shared<Rig>(Assets::Load<Rig>("rigs/" + key + ".json"))) {}

void RigPlayer::BuildBones() {
  if (!_bones.empty()) return;
  for (const Rig::Bone& bone : _rig->bones) {
    Node& node = (bone.parent.empty() ? GetNode() : *_bones.at(bone.parent)).AddChild(bone.name);
    // Anchored at the parent's pivot, so a bone's position is its offset from there.
    if (!bone.parent.empty()) node.SetAnchors(node.Parent()->Pivot(), node.Parent()->Pivot());
    node.SetPivot(bone.pivot);
    // A sprite bone without a size takes the sprite's own.
    node.SetSize(bone.size == Vec2() && bone.sprite ? bone.sprite.NativeSize() : bone.size);
    _posed.push_back({node, node.Add<CanvasGroup>(), {}});
    // Added even without a sprite, but disabled, because SetSkin may give the bone one later.
    node.Add<Image>(bone.sprite, Image::Mode::Stretch)->SetEnabled(static_cast<bool>(bone.sprite));
    _bones[bone.name] = node;
  }
  Pose();
}

// Builds the bones on first use, so callers need not start an animation before. An unknown name
// throws.
Node& RigPlayer::Bone(const std::string& name) {
  BuildBones();
  return *_bones.at(name);
}

// An unknown skin returns false before anything changes, but "default" is accepted even when the
// rig does not list it. Bones that the skin leaves out go back to their own sprite, so skins do
// not pile up.
bool RigPlayer::SetSkin(const std::string& skin) {
  const auto found = _rig->skins.find(skin);
  if (found == _rig->skins.end() && skin != "default") return false;
  for (const Rig::Bone& bone : _rig->bones) {
    const bool replaced = found != _rig->skins.end() && found->second.contains(bone.name);
    const Ref<Image> image = Bone(bone.name).Get<Image>();
    image->SetSprite(replaced ? found->second.at(bone.name) : bone.sprite);
    image->SetEnabled(static_cast<bool>(image->GetSprite()));
  }
  return true;
}

std::vector<std::string> RigPlayer::AnimationNames() const {
  std::vector<std::string> names;
  for (const Rig::Animation& animation : _rig->animations) names.push_back(animation.name);
  return names;
}

float RigPlayer::DurationOf(const std::string& name) const { return _rig->Named(name).duration; }

// Drops whatever is queued, and the animation cut short gives no completion. An unknown name
// throws before the queue is touched.
void RigPlayer::SetAnimation(const std::string& name, bool loop) {
  _queue = {{_rig->Named(name).name, loop}};
  Begin(0);
}

void RigPlayer::AddAnimation(const std::string& name, bool loop) {
  // A resting animation is still in the queue, so it has to be told apart here or the new one
  // would wait behind it forever.
  if (_queue.empty() || _resting) return SetAnimation(name, loop);
  _queue.push_back({_rig->Named(name).name, loop});
}

void RigPlayer::Begin(float time) {
  _time = time;
  _resting = false;
  BuildBones();
  Pose();
  // Sent last, so that listeners find the bones built and posed.
  _started.OnNext(CurrentAnimation());
}

void RigPlayer::Update() {
  if (_queue.empty() || _resting) return;
  // A copy, since the queue may be popped or replaced by a listener before the name is used at the
  // end.
  const Entry playing = _queue.front();
  // A covered loop stands still and goes on from the same time later; a single run continues, so
  // that its completion still comes.
  if (playing.loop && Stage::Get().IsCovered(GetNode())) return;
  const Rig::Animation& animation = _rig->Named(playing.name);
  _time += Time::DeltaTime();
  if (_time < animation.duration) {
    // The time advances in every frame; only the posing waits for the tick.
    if (IsOnTick(animation, _tick)) {
      const Stage::SlowMotion slow(IsSlow(animation));
      Pose();
    }
    return;
  }

  // A loop also gives way here, at the end of its round, once something is queued behind it.
  if (_queue.size() > 1) {
    _queue.pop_front();
    // The overshoot goes to the next animation: 1.05 seconds into one of 1 second starts it at
    // 0.05.
    Begin(_time - animation.duration);
  } else {
    _resting = !playing.loop;
    _time = _resting ? animation.duration : _time - animation.duration;
    // A slow loop coming round is part of its motion.
    const Stage::SlowMotion slow(playing.loop && IsSlow(animation));
    Pose();
  }
  // Sent for each round of a loop too, and after the next animation's start. Nothing here touches
  // the state afterwards, so a listener may set another animation.
  _completed.OnNext(playing.name);
}

void RigPlayer::Pose() {
  const Rig::Animation* animation = _queue.empty() ? nullptr : &_rig->Named(_queue.front().name);
  static_assert(ChannelNames.size() == Channels);
  // The tracks are looked up by name once for each animation, not in every pose.
  if (std::exchange(_posedAnimation, animation) != animation) {
    for (size_t i = 0; i < _posed.size(); ++i) {
      const std::string& name = _rig->bones[i].name;
      const Rig::Tracks* tracks =
          animation && animation->tracks.contains(name) ? &animation->tracks.at(name) : nullptr;
      for (size_t channel = 0; channel < Channels; ++channel) {
        const auto found = tracks ? tracks->find(ChannelNames[channel]) : Rig::Tracks::const_iterator();
        // An empty list counts as unkeyed, which keeps Sample from reading a key that is not
        // there.
        const bool keyed = tracks && found != tracks->end() && !found->second.empty();
        _posed[i].keys[channel] = keyed ? &found->second : nullptr;
      }
    }
  }
  for (size_t i = 0; i < _posed.size(); ++i) {
    const Rig::Bone& bone = _rig->bones[i];
    const PosedBone& posed = _posed[i];
    // The channel numbers below are places in ChannelNames, so the two must change together.
    const auto at = [&](size_t channel, float unkeyed) {
      return Sample(posed.keys[channel], _time, unkeyed);
    };
    // Position and rotation are added to the bone's own, so an unkeyed channel is 0.
    posed.node->SetAnchoredPosition(bone.position + Vec2(at(0, 0), at(1, 0)));
    posed.node->SetRotation(bone.rotation + at(2, 0));
    // Scales multiply, so an unkeyed one is 1: ScaleX 2 with Scale 0.5 leaves the width as it was.
    posed.node->SetScale(bone.scale * Vec2(at(3, 1), at(4, 1)) * at(5, 1));
    // Unlike the others, a keyed alpha replaces the bone's own.
    posed.group->SetAlpha(at(6, bone.alpha));
  }
}

}  // namespace Engine
