#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/api/preboosts.h"
#include "events/preboosts/preboosts.h"
#include "events/preboosts/preboosts_effects.h"
#include "kit/views/ui_view.h"

namespace Corvane {
class IAudioService;
}

namespace Lexora {

// One kind's counter on the play button.
struct PreboostsCounter {
  ResourceType Resource{};
  Ref<Image> Icon;
  Ref<Text> Count;
  // The flying icon's picture; the template's own when empty.
  Sprite FlySprite;
  Ref<Electrify> Electrify;
  // The counter's place in the panel, which closes up while the count is 0.
  Ref<Node> Cell;
};

struct PreboostsPlayButtonControls {
  Ref<Node> root;
  // The pill behind the counters, shown only while one of them is.
  Ref<Image> plate;
  Ref<ButtonControl> infoButton;
  std::vector<PreboostsCounter> items;
  // Bounces on each landing.
  Ref<Node> buttonRoot;
  Ref<Node> flySpawnPoint;
  Template<Image> flyIconTemplate;
  Template<HitFlash> hitFlashTemplate;
};

// The counters of owned pre-boosts on the play button. A count falls at once and rises only when
// the received units have flown in.
class PreboostsPlayButtonView : public ViewWith<Component, PreboostsPlayButtonControls>,
                                public IPreboostsPanel {
 public:
  using Item = PreboostsCounter;
  struct Timings {
    float spawnHeightOffset = 120;
    float delayDuration = 0.3f;
    float appearInterval = 0.15f;
    float appearDuration = 0.2f;
    float flyDuration = 0.4f;
    float hitDropOffset = 15;
    float hitDropDuration = 0.06f;
    float hitRiseDuration = 0.3f;
    float finishDuration = 0.2f;
    float countUpDuration = 0.25f;
    float electrifyMinDelay = 3;
    float electrifyMaxDelay = 7;
  };
  using ViewWith::ViewWith;

  void Initialize(Ref<IPreboosts> preboosts, DisposableBag& disposables) override;
  void SetVisible(bool visible) override;
  // Without a parent, or with an active one.
  bool IsAvailable() const;
  Task<> PlayReceiveAsync(std::vector<ReceiveInfo> received, CancellationToken token);
  // Ends false, and quietly, when the panel goes before the animation is over.
  Task<bool> PlayReceiveQuietly(std::vector<ReceiveInfo> received);
  // What the counter of that kind shows; -1 without one.
  int Shown(ResourceType type) const;

 protected:
  void OnDestroy() override { StopIdle(); }

 private:
  struct Target {
    const Item* item;
    int from;
    int to;
  };

  void Apply(const Item& item, int value);
  void SetCount(const Item& item, int value);
  void ShowCount(const Item& item, int value);
  void FitPlate();
  Task<> FlyAsync(Target target, Ref<Image> flying, CancellationToken token);
  void PlayHit(const Item& item);
  void BounceButton();
  void StartIdle();
  void StopIdle();
  Task<> ElectrifyLoop(Ref<Electrify> effect, Ref<Image> icon, CancellationToken token);

  Timings _timings;
  Ref<Preboosts> _preboosts;
  Ref<IAudioService> _audioService;
  Vec2 _buttonBasePosition{};
  bool _buttonBaseCached = false;
  Sequence _buttonHitSequence;
  CancellationTokenSource _idle;
  std::set<ResourceType> _holding;
  std::map<ResourceType, int> _shown;
};

// The panel that the start page puts above its play button.
Ref<IPreboostsPanel> BuildPreboostsPlayButtonPanel(Node& parent);

}  // namespace Lexora
