#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/lifecycle/initializable.h"
#include "player_data/api/resource_type.h"

namespace Lexora {

// The anchor of a resource's counter: "CoinsHud".
template <NamedEnum T>
std::string HudAnchorOf(T resourceType) {
  return NameOf(resourceType) + "Hud";
}

// The ring on which flying things first appear; each lies up to `randomness` off it.
struct Scatter {
  float radius = 0;
  float randomness = 0;
};

struct FlightCallbacks {
  // With the copy's number, from 1.
  std::function<void(int)> onItemComplete;
  std::function<void()> onAllComplete;
};

// Flies rewards to their counters. Positions are on the canvas. A flight dies with its target, and
// one that lacks its target or template is an empty sequence.
template <class T>
class IAnimationServiceOf : public virtual IService {
 public:
  // With `shouldAddResource` the wallet gets the whole amount, however the flight ends, and analytics
  // hear of it under `reason`.
  virtual Sequence CollectResource(T resourceType, int amount, Vec2 start, bool shouldAddResource,
                                   std::string reason = {}) = 0;
  virtual Sequence CollectResource(T resourceType, int amount, Vec2 start, Ref<Node> target,
                                   bool shouldAddResource, std::string reason = {}) = 0;
  // `onComplete` runs for every icon.
  virtual Sequence CollectVirtualResource(int amount, Vec2 start, Ref<Node> target, Scatter scatter,
                                          Vec2 sizeDelta, Sprite sprite,
                                          std::function<void()> onComplete = {}) = 0;
  virtual Sequence PlayFlyingTemplateAnimation(int count, Vec2 start, Ref<Node> target, float spawnInterval,
                                               Scatter scatter, const Template<Node>& itemTemplate,
                                               FlightCallbacks callbacks = {}) = 0;
  // These two rise from `start`; `target` is only the item's parent.
  virtual Sequence FloatUpResource(T resourceType, int amount, Ref<Node> target, Vec2 start,
                                   bool shouldAddResource) = 0;
  virtual Sequence FloatUp(Node& item, Ref<Node> target, Vec2 start) = 0;
};

struct FlyingIconSettings;

class IAnimationService : public virtual IAnimationServiceOf<ResourceType> {
 public:
  virtual Sequence PlayFlyingCoinAnimation(int totalAmount, Vec2 startPos, Ref<Node> hudTarget,
                                           const Template<Node>& coinTemplate,
                                           const FlyingIconSettings& settings,
                                           FlightCallbacks callbacks = {}) = 0;
};

}  // namespace Lexora
